// The menu items and toolbar buttons the window makes: named, placed and
// keyed as the language files and the key lists expect.
#include <QMainWindow>
#include <gtest/gtest.h>

#include "command_builders.h"

namespace versana {
namespace {

TEST(CommandBuildersTest, MenuItemsTakeTheirNameTextKeyAndPlace) {
  QMenu menu;
  QAction* last = AddMenuItem(&menu, "LastMenu", Qt::Key_F2);
  // The final argument puts this item before last, so the menu lists first then last even though
  // first is added second; the empty key sequence leaves it with no shortcut.
  QAction* first = AddMenuItem(&menu, "FirstMenu", {}, "Первый", last);
  ASSERT_EQ(menu.actions(), (QList<QAction*>{first, last}));
  EXPECT_EQ(last->objectName(), "LastMenu");
  EXPECT_EQ(last->text(), "LastMenu");  // the language file replaces it
  EXPECT_EQ(last->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(first->text(), QString::fromUtf8("Первый"));
  EXPECT_TRUE(first->shortcut().isEmpty());
  for (QAction* action : {first, last}) {
    EXPECT_EQ(action->parent(), &menu);
    // Both items are owned by the menu, and their keys work anywhere in its window.
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
  }
}

TEST(CommandBuildersTest, ToolButtonsNeverTakeTheFocusAndGoWhereTheyAreAsked) {
  QMainWindow window;
  QToolBar* bar = window.addToolBar("bar");
  QToolButton* last = AddToolButton(bar, "LastButton", QIcon(), "Подсказка");
  // A null tip leaves the tooltip empty, and passing last as the final argument puts this button
  // ahead of it on the bar.
  QToolButton* first = AddToolButton(bar, "FirstButton", QIcon(), nullptr, last);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->widgetForAction(bar->actions()[0]), first);
  EXPECT_EQ(ToolbarActionOf(bar, last), bar->actions()[1]);
  // A widget that is not on the bar has no action there, so the lookup gives null.
  EXPECT_EQ(ToolbarActionOf(bar, &window), nullptr);
  EXPECT_EQ(last->toolTip(), QString::fromUtf8("Подсказка"));
  EXPECT_TRUE(first->toolTip().isEmpty());
  for (QToolButton* button : {first, last}) {
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button->autoRaise());
  }
  EXPECT_EQ(first->objectName(), "FirstButton");
}

}  // namespace
}  // namespace versana

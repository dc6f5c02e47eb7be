// Every label, check box, radio button and button of every window shows its
// whole text in both shipped languages, and every control lies whole inside
// the control that holds it; at the scale the test runs at and, through a
// second run of this executable, with QT_SCALE_FACTOR=2.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "Message.h"
#include "close_reader_windows.h"
#include "message_box.h"
#include "qt1251.h"
#include "reader_fixture.h"

namespace versana {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string Where(const QWidget* widget) {
  std::string where = widget->objectName().toStdString();
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
       parent = parent->parentWidget())
    if (!parent->objectName().isEmpty()) where = parent->objectName().toStdString() + "." + where;
  return where;
}

bool IsOwnControl(const QWidget* widget) {
  return !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
}

// What the reader would miss of the window as it shows now.
void ExpectWholeTexts(QWidget* window) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || !IsOwnControl(widget)) continue;
    const std::string where = Where(widget);
    QString text;
    if (const auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (const auto* tool = qobject_cast<QToolButton*>(widget);
        tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
      text.clear();
    if (!text.isEmpty()) {
      EXPECT_GE(widget->width(), widget->sizeHint().width())
          << where << " \"" << text.toStdString() << "\" is cut at the side";
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height())
          << where << " \"" << text.toStdString() << "\" is cut at the bottom";
    }
    // Whole inside every control that holds it, up to the window.
    QRect rect = widget->rect();
    for (const QWidget* inner = widget; inner != window && inner->parentWidget() != nullptr;
         inner = inner->parentWidget()) {
      rect.translate(inner->pos());
      const QWidget* outer = inner->parentWidget();
      // What a scroll area holds may be taller than its view: the reader
      // scrolls to it. It must not be wider, as it scrolls up and down only.
      if (const auto* area = qobject_cast<const QAbstractScrollArea*>(outer->parentWidget());
          area != nullptr && area->viewport() == outer) {
        EXPECT_TRUE(rect.left() >= 0 && rect.right() < outer->width())
            << where << " is wider than the scrolled view of " << Where(outer) << ": "
            << rect.x() << " " << rect.width() << " in " << outer->width();
        const int top = std::max(0, rect.top());
        const int bottom = std::min(outer->height() - 1, rect.bottom());
        if (bottom < top) break;  // scrolled out of view
        rect.setTop(top);
        rect.setBottom(bottom);
      }
      EXPECT_TRUE(outer->rect().contains(rect))
          << where << " reaches out of " << Where(outer) << ": "
          << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height()
          << " in " << outer->width() << "x" << outer->height();
      if (!outer->rect().contains(rect)) break;
    }
  }
}

class TextFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path().toStdString() + "/";
    WriteFixtureModule(folder_, "russian", ThreeBooks(), {"Apocrypha=1"});
    for (const char* name : {"russian.lng", "english.lng"})
      WriteFile(folder_ + name, ReadBytes(std::string(VERSANA_TEST_PROGRAM_DIR) + "/" + name));
    SetMessageBoxHook([](const std::string&, BoxKind) {});
    ASSERT_TRUE(CreateReaderWindows(windows_, folder_,
                                    QString::fromStdString(folder_ + "settings/Versana.ini")));
  }

  void TearDown() override {
    CloseReaderWindows(windows_);
    SetMessageBoxHook({});
    QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
  }

  // Shows the window, and each page of its tabbed controls in turn.
  void CheckWindow(QWidget* window) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    QApplication::processEvents();
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) ExpectWholeTexts(window);
    for (QTabWidget* pages : tabs) {
      for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE(pages->widget(i)->objectName().toStdString());
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        ExpectWholeTexts(window);
      }
      pages->setCurrentIndex(0);
    }
    window->hide();
  }

  QTemporaryDir dir_;
  std::string folder_;
  ReaderWindows windows_;
};

TEST_F(TextFitTest, EveryTextShowsWholeInBothLanguages) {
  TMainForm& main = *windows_.MainForm;
  for (const char* language : {"russian.lng", "english.lng"}) {
    SCOPED_TRACE(language);
    main.ApplyLanguage(folder_ + language);
    main.show();
    main.MessagePanel->setText(
        ToQt(FormatMessage(Message("SearchingInBook"), std::string(Cp("Второзаконие")))));
    main.MessagePanel->show();
    CheckWindow(&main);
    main.MessagePanel->hide();
    for (QWidget* dialog : {static_cast<QWidget*>(windows_.SearchForm.get()),
                            static_cast<QWidget*>(windows_.PassageForm.get()),
                            static_cast<QWidget*>(windows_.PickBibleForm.get()),
                            static_cast<QWidget*>(windows_.ConfigForm.get()),
                            static_cast<QWidget*>(windows_.HelpForm.get())})
      CheckWindow(dialog);
  }
}

// The same walk with every size doubled, in a process of its own: the scale
// is fixed when the application starts.
TEST_F(TextFitTest, EveryTextShowsWholeAtScaleTwo) {
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") GTEST_SKIP() << "this is the run at scale 2";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "QT_SCALE_FACTOR=2 '" + self +
                              "' --gtest_filter=TextFitTest.EveryTextShowsWholeInBothLanguages 2>&1";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  char line[4096];
  while (std::fgets(line, sizeof line, child) != nullptr) output += line;
  EXPECT_EQ(pclose(child), 0) << output;
}

}  // namespace
}  // namespace versana

// The results list computes its rows from the row height instead of laying
// every row out: keys, clicks, selections and scrolling must still meet the
// same entries, also far down a long list and from rows scrolled out of view.
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "results_list.h"

namespace versana {
namespace {

std::vector<ResultLine> Entries(int count) {
  std::vector<ResultLine> entries;
  for (int i = 0; i < count; ++i) entries.push_back({"Gen1:" + std::to_string(i + 1), i + 1});
  return entries;
}

class ResultsListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_.resize(118, 200);
    list_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list_));
    list_.setFocus();
  }

  void Show(const std::vector<ResultLine>& entries) {
    list_.ShowEntries(&entries);
    QApplication::processEvents();
  }

  // The entry drawn at the viewport's `y`, as a click there finds it.
  int RowAt(int y) const { return list_.indexAt(QPoint(10, y)).row(); }

  // The current entry lies whole inside the viewport.
  bool CurrentShown() const {
    const QRect rect = list_.visualRect(list_.model()->index(list_.currentRow(), 0));
    return rect.top() >= 0 && rect.bottom() < list_.viewport()->height();
  }

  TResultsListBox list_;
};

TEST_F(ResultsListTest, KeysMoveThroughALongListAndKeepTheCurrentEntryInView) {
  const std::vector<ResultLine> entries = Entries(200000);
  Show(entries);
  list_.setCurrentRow(0);
  const int page = list_.verticalScrollBar()->pageStep();
  ASSERT_GT(page, 1);
  struct Step {
    const char* name;
    Qt::Key key;
    int row;
  };
  const std::vector<Step> steps = {
      {"Down", Qt::Key_Down, 1},
      {"End", Qt::Key_End, 199999},
      {"Down at the end", Qt::Key_Down, 199999},
      {"PageUp", Qt::Key_PageUp, 199999 - page},
      {"Up", Qt::Key_Up, 199998 - page},
      {"Home", Qt::Key_Home, 0},
      {"PageDown", Qt::Key_PageDown, page},
      {"Up after PageDown", Qt::Key_Up, page - 1},
  };
  for (const Step& step : steps) {
    QTest::keyClick(&list_, step.key);
    const std::string what = std::string(step.name) + " to " + std::to_string(step.row);
    EXPECT_EQ(list_.currentRow(), step.row) << what;
    EXPECT_TRUE(CurrentShown()) << what;
    const QRect rect = list_.visualRect(list_.model()->index(step.row, 0));
    EXPECT_EQ(RowAt(rect.center().y()), step.row) << what;
    EXPECT_EQ(list_.SelectedRows(), std::vector<int>{step.row}) << what;
  }
  // Below the last entry there is none to find.
  Show(Entries(2));
  EXPECT_EQ(RowAt(list_.viewport()->height() - 1), -1);
}

TEST_F(ResultsListTest, ShiftSelectsFromAnEntryScrolledOutOfView) {
  const std::vector<ResultLine> entries = Entries(1000);
  Show(entries);
  list_.setCurrentRow(3);
  QTest::keyClick(&list_, Qt::Key_End, Qt::ShiftModifier);
  std::vector<int> rows = list_.SelectedRows();
  EXPECT_EQ(rows.size(), 997u);
  EXPECT_EQ(rows.front(), 3);

  // A click picks the entry under the mouse, a Shift+click reaches back to
  // the anchor above the viewport, a Ctrl+click adds to the selection.
  const QRect last = list_.visualRect(list_.model()->index(999, 0));
  const QPoint above(10, last.center().y() - 2 * last.height());
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, above);
  EXPECT_EQ(list_.SelectedRows(), std::vector<int>{997});
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, {}, last.center());
  list_.scrollToTop();
  const QRect first = list_.visualRect(list_.model()->index(1, 0));
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, Qt::ShiftModifier, first.center());
  rows = list_.SelectedRows();
  EXPECT_EQ(rows.size(), 999u);
  EXPECT_EQ(rows.front(), 1);
  QTest::mouseClick(list_.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list_.visualRect(list_.model()->index(0, 0)).center());
  EXPECT_EQ(list_.SelectedRows().size(), 1000u);
}

TEST_F(ResultsListTest, EntriesAppendedDuringASearchCanBeReached) {
  std::vector<ResultLine> entries = Entries(3);
  Show(entries);
  EXPECT_EQ(list_.verticalScrollBar()->maximum(), 0);
  const std::vector<ResultLine> more = Entries(500);
  entries.insert(entries.end(), more.begin(), more.end());
  list_.EntriesAppended();
  QApplication::processEvents();
  EXPECT_EQ(list_.count(), 503);
  EXPECT_GT(list_.verticalScrollBar()->maximum(), 0);
  list_.setCurrentRow(0);
  QTest::keyClick(&list_, Qt::Key_End);
  EXPECT_EQ(list_.currentRow(), 502);
  EXPECT_TRUE(CurrentShown());
  EXPECT_EQ(list_.EntryText(502), "Gen1:500");
}

}  // namespace
}  // namespace versana

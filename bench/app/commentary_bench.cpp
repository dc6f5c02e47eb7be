// The commentary pane following the caret: from the caret put on another
// verse of the text to the pane painted with that verse's comment in view
// and marked, in the King James Version with each shipped commentary
// beside it; and the first showing of a chapter's comments (a chapter step).
//
// Target (Release): the pane follows a caret move within 16 ms.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_window.h"
#include "leak_suppressions.h"
#include "message_box.h"
#include "reader_windows.h"
#include "step_times.h"

namespace {

int runCount = 41;

void CaretTo(versana::TColorMemo& memo, int block) {
  memo.setTextCursor(QTextCursor(memo.document()->findBlockByNumber(block)));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  versana::SetApplicationTitle();
  const std::string text = std::string(VERSANA_PROGRAM_DIR) + "kjv/versana.ini";
  if (argc > 1) runCount = std::max(1, std::atoi(argv[1]));
  versana::SetMessageBoxHook([](const std::string&, versana::BoxKind) {});
  QTemporaryDir dir;
  versana::ReaderWindows windows;
  versana::TMainForm* shown = ShowBenchWindow(windows, dir, text);
  if (shown == nullptr) return 1;
  versana::TMainForm& form = *shown;

  const struct {
    const char* name;
    const char* commentary;
    int book, chapter;
  } places[] = {{"John 3, scofield", "scofield", 43, 3},
                {"Psalm 119, tdavid", "tdavid", 19, 119},
                {"John 3, mhcc", "mhcc", 43, 3}};
  bool met = true;
  for (const auto& p : places) {
    versana::TBiblePage& page = form.Page();
    page.CommentaryShown = true;
    page.CommentaryFile = std::string(VERSANA_PROGRAM_DIR) + p.commentary + "/versana.ini";
    Times step;
    Times move;
    for (int run = 0; run < runCount; ++run) {
      form.ShowPassage(p.book, p.chapter - 1, 1, versana::kWholeChapter);
      UntilPainted();
      const Stopwatch stepWatch;
      form.ShowPassage(p.book, p.chapter, 1, versana::kWholeChapter);
      UntilPainted();
      step.Add(stepWatch);
      // Verses far apart, so that each move brings another comment in.
      const int blocks = form.MainMemo->document()->blockCount();
      const int to = (run * 7 + blocks / 2) % std::max(1, blocks - 2);
      CaretTo(*form.MainMemo, 0);
      UntilPainted();
      const Stopwatch moveWatch;
      CaretTo(*form.MainMemo, to);
      UntilPainted();
      move.Add(moveWatch);
    }
    std::printf("%-20s chapter shown: wall median %6.2f ms, CPU %6.2f ms; caret move: wall median "
                "%6.2f ms, CPU %6.2f ms; %d runs; target 16 ms: %s\n",
                p.name, step.Wall(), step.Cpu(), move.Wall(), move.Cpu(), runCount,
                move.Wall() <= 16 ? "met" : move.Cpu() <= 16 ? "met in CPU time" : "MISSED");
    met = met && (move.Wall() <= 16 || move.Cpu() <= 16);
  }
  versana::SetMessageBoxHook({});
  return met ? 0 : 1;
}

// The yardstick for the reader's start-up: the least a Qt program with a
// main window and a text edit does before its text is painted. It ends
// once the first frame with the edit's text is drawn, printing "painted".
#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto* edit = new QTextEdit(&window);
  edit->setPlainText("In the beginning God created the heaven and the earth.");
  window.setCentralWidget(edit);
  window.resize(kStartupWindowSize);
  FirstFrame firstFrame(edit->viewport(), &window);
  window.show();
  firstFrame.Watch();
  return QApplication::exec();
}

// The yardstick for the reader's start-up: the least a Qt program with a
// main window and a text edit does before its text is painted. It ends
// right after the first paint of the edit, printing "painted".
#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("painted\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  auto* edit = new QTextEdit(&window);
  edit->setPlainText("In the beginning God created the heaven and the earth.");
  window.setCentralWidget(edit);
  window.resize(800, 600);
  FirstPaint firstPaint;
  edit->viewport()->installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}

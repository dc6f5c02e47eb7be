// The reader: its memory policy, its title, the instance guard and the
// windows in their order, then the event loop. No command-line arguments.
#include <QApplication>

#include "memory_policy.h"
#include "reader_windows.h"

int main(int argc, char* argv[]) {
  versana::KeepLargeBuffers();
  versana::StartHeapOnLargePages();
  QApplication application(argc, argv);
  versana::ReaderWindows windows;
  if (!versana::PrepareReader(windows)) return 0;  // the running reader comes forward
  windows.MainForm->show();
  return QApplication::exec();
}

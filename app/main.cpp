// The reader: the instance guard, then the windows in their order, then the
// event loop. No command-line arguments.
#include <QApplication>

#include "config.h"
#include "main_form.h"
#include "passage.h"
#include "pickbible.h"
#include "quickhelp.h"
#include "search.h"

namespace {

void SetApplicationTitle() {
  QGuiApplication::setApplicationName("Versana");
  QGuiApplication::setOrganizationName("Versana");
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8("Версана"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetApplicationTitle();

  versana::TMainForm mainForm;
  if (!mainForm.CheckSingleInstance()) return 0;  // the running reader comes forward
  mainForm.FormCreate();
  versana::TSearchForm searchForm(mainForm.Bible, &mainForm);
  versana::TPassageForm passageForm(mainForm.Bible, &mainForm);
  versana::TPickBibleForm pickBibleForm(mainForm.Bible, mainForm.ProgramFolder, &mainForm);
  versana::TConfigForm configForm(&mainForm);
  versana::THelpForm helpForm(&mainForm);

  mainForm.show();
  return QApplication::exec();
}

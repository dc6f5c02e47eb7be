// The language file's keys and their walk to the objects they translate:
// a file of arbitrary bytes gives its key list, and every key is walked
// from the application through a small tree of named objects, as applying
// a language file walks the program's windows. A walk ends on an object of
// the tree or on none, never elsewhere.
#include <QCoreApplication>
#include <QObject>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "component_path.h"
#include "fuzz_input.h"
#include "language_keys.h"

using namespace versana;

namespace {

QObject* Named(const char* name, QObject* parent) {
  auto* object = new QObject(parent);
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// The application and its objects, made once a process.
struct Tree {
  Tree() {
    static int argc = 1;
    static char name[] = "fuzz_language_keys";
    static char* argv[] = {name, nullptr};
    application = new QCoreApplication(argc, argv);
    QObject* main = Named("MainForm", application);
    QObject* menu = Named("MainMenu", main);
    Named("FileItem", menu);
    Named("SearchButton", main);
    QObject* search = Named("SearchForm", application);
    Named("OkButton", search);
    Named("Mainform", search);  // a name that differs only in case, elsewhere
  }
  bool Holds(const QObject* object) const {
    for (const QObject* o = object; o; o = o->parent()) {
      if (o == application) return true;
    }
    return false;
  }
  QCoreApplication* application;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Tree tree;
  std::vector<std::string> lines;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= bytes.size();) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  const std::vector<std::string> keys = ScanLanguageKeys(lines);
  if (keys.size() > lines.size()) fuzz::Fail("more keys than lines");
  for (const std::string& key : keys) {
    std::string property;
    const QObject* object = WalkTranslationPath(key, property);
    if (object && !tree.Holds(object)) fuzz::Fail("a key walked out of the application's objects");
    if (property.size() > key.size()) fuzz::Fail("a property longer than its key");
  }
  return 0;
}

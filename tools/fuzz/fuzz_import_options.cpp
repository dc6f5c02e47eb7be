// versana-import's command line: arguments of arbitrary bytes, separated by
// 0x1F. What is accepted is one of the usage forms, whole; what is refused
// says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "import_options.h"

using namespace versana::import;
using versana::fuzz::Fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  versana::fuzz::FuzzInput in(data, size);
  const std::vector<std::string> args = in.Fields();
  ImportOptions options;
  std::string error;
  if (!ParseImportOptions(args, options, error)) {
    if (error.empty()) Fail("refused without a message");
    return 0;
  }
  switch (options.Action) {
    case Command::Import:
      if (options.Module.empty() || options.Target.empty()) Fail("an import without module or folder");
      break;
    case Command::CrossRefs:
      if (options.Sources.empty() || options.Target.empty()) Fail("--xref without sources or file");
      if (options.Module != options.Sources.front()) Fail("--xref's first source is not its module");
      break;
    case Command::List:
    case Command::Help:
      break;
  }
  return 0;
}

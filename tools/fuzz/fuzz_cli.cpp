// versana-cli's command line on a small module: arguments of arbitrary bytes
// (separated by 0x1F) through the whole run, and the --module argument
// resolved against the program's and the user's module folders. Paths are
// kept inside the fixture so that a run never reads the machine's files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "cli.h"
#include "fuzz_input.h"
#include "module_argument.h"

using namespace versana;

namespace {

const char kDescription[] =
    "BibleName = Fuzz Bible\r\nBibleShortName = FB\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
    "Alphabet = abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nBookQty = 2\r\n"
    "PathName = 01.txt\r\nFullName = Genesis\r\nShortName = Gen Ge Gn\r\nChapterQty = 2\r\n"
    "PathName = 02.txt\r\nFullName = John\r\nShortName = Jn John Joh\r\nChapterQty = 1\r\n";
const char kGenesis[] =
    "Genesis\r\n<h4>Chapter 1\r\n<p>1 In the beginning God created the heaven and the earth.\r\n"
    "<p>2 And the earth was without form.\r\n<h4>Chapter 2\r\n<p>1 Thus the heavens were finished.\r\n";
const char kJohn[] = "John\r\n<h4>Chapter 1\r\n<p>1 In the beginning was the Word.\r\n";
const unsigned char kXref[] = {1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2};

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void WriteModule(const std::string& folder) {
  ::mkdir(folder.c_str(), 0700);
  Write(folder + "/versana.ini", kDescription);
  Write(folder + "/01.txt", kGenesis);
  Write(folder + "/02.txt", kJohn);
}

// The program folder (with "/" at its end), made once a process: a module
// "kjv", xref.dat, and a user's module "mine" under XDG_DATA_HOME.
const std::string& Fixture() {
  static const std::string program = [] {
    char pattern[] = "/tmp/versana-fuzz-cli-XXXXXX";
    static const std::string root = ::mkdtemp(pattern);
    std::atexit([] { std::filesystem::remove_all(root); });
    const std::string folder = root + "/program/";
    ::mkdir(folder.c_str(), 0700);
    WriteModule(folder + "kjv");
    Write(folder + "xref.dat", std::string(reinterpret_cast<const char*>(kXref), sizeof kXref));
    ::mkdir((root + "/data").c_str(), 0700);
    ::mkdir((root + "/data/versana").c_str(), 0700);
    WriteModule(root + "/data/versana/mine");
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    // The notes command reads and writes notes.txt there.
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    return folder;
  }();
  return program;
}

// An argument that names a path is taken below the fixture; one that
// climbs out of it ends the input.
bool Contained(std::string& argument) {
  if (argument.find("..") != std::string::npos) return false;
  if (argument.find('/') != std::string::npos) argument = Fixture() + argument;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& program = Fixture();
  fuzz::FuzzInput in(data, size);
  const bool resolveOnly = in.Byte() & 1;
  std::vector<std::string> args = in.Fields();
  if (args.size() > 16) return 0;
  for (std::string& argument : args) {
    if (!Contained(argument)) return 0;
  }

  if (resolveOnly) {
    const std::string argument = args.empty() ? std::string() : args.front();
    const std::string user = std::string(std::getenv("XDG_DATA_HOME")) + "/versana/";
    const std::string file = cli::ResolveModuleArgument(argument, program, user);
    if (!file.empty() && ::access(file.c_str(), R_OK) != 0) fuzz::Fail("resolved to a file that is not there");
    return 0;
  }
  std::ostringstream out;
  std::ostringstream err;
  // An export named without a folder is written in the working folder: the
  // fixture's while the command runs, the fuzzer's own (where its corpus
  // folders are named from) again after it.
  char here[4096];
  if (::getcwd(here, sizeof here) == nullptr || ::chdir(program.c_str()) != 0) std::abort();
  const int code = cli::Run(args, program, out, err);
  if (::chdir(here) != 0) std::abort();
  if (code != cli::kExitOk && code != cli::kExitNothing && code != cli::kExitUsage)
    fuzz::Fail("an exit code outside the documented ones");
  if (code == cli::kExitUsage && err.str().empty()) fuzz::Fail("a usage error without a message");
  return 0;
}

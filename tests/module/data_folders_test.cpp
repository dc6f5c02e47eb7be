// Where the program's data and the user's own modules are found.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "all_modules.h"
#include "program_folder.h"
#include "user_folders.h"

namespace versana {
namespace {

// Sets or unsets one environment variable for the life of the object.
class ScopedVariable {
 public:
  // The old value is copied before setenv or unsetenv can change it, so the destructor can restore
  // it or unset the variable again; a null value unsets it.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class Folder {
 public:
  Folder() {
    // mkdtemp fills in the XXXXXX in place, which is why the pattern is a writable array; a '/' is
    // appended to the result.
    char pattern[] = "/tmp/versana-folders-XXXXXX";
    path_ = std::string(mkdtemp(pattern)) + "/";
  }
  ~Folder() { [[maybe_unused]] int rc = std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& path() const { return path_; }
  // Makes `relative` and its parents; returns it with its trailing '/'.
  std::string Make(const std::string& relative) const {
    // Walks relative one segment at a time. For "usr/share/versana" it makes path_ + "usr/", then
    // ".../share/", then ".../versana/", each with mode 0755, ignoring mkdir failures such as an
    // existing folder. An empty relative returns path_ alone.
    std::string done = path_;
    std::size_t from = 0;
    while (from < relative.size()) {
      const std::size_t slash = relative.find('/', from);
      const std::size_t end = slash == std::string::npos ? relative.size() : slash;
      done += relative.substr(from, end - from) + "/";
      ::mkdir(done.c_str(), 0755);
      from = end + 1;
    }
    return done;
  }
  std::string Module(const std::string& relative) const {
    // Writes a one-line description with CR LF into the made folder and returns the file's path.
    const std::string file = Make(relative) + "versana.ini";
    std::ofstream(file) << "BibleName=x\r\n";
    return file;
  }

 private:
  std::string path_;
};

TEST(UserModuleFolder, FollowsXdgDataHomeThenHome) {
  // A trailing '/' on XDG_DATA_HOME is not doubled, and an empty XDG_DATA_HOME counts as unset and
  // falls back to HOME/.local/share. With no usable XDG_DATA_HOME and HOME empty or unset the
  // result is "".
  struct Case {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    std::string expected;
  } const cases[] = {
      {"/data", "/home/u", "/data/versana/"},
      {"/data/", "/home/u", "/data/versana/"},
      {"", "/home/u", "/home/u/.local/share/versana/"},
      {nullptr, "/home/u/", "/home/u/.local/share/versana/"},
      {nullptr, "", ""},
      {nullptr, nullptr, ""},
      {"/data", nullptr, "/data/versana/"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each iteration, in reverse order of setting, so no
    // case sees the one before.
    const ScopedVariable data("XDG_DATA_HOME", c.xdgDataHome);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserModuleFolder(), c.expected)
        << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

TEST(ProgramDataFolder, ShareFolderOnlyForAnInstalledProgram) {
  const Folder root;
  // Only usr/bin has a share/versana beside its parent, so only it maps there. Every other folder
  // maps to itself, including one with no such folder, a relative one and "".
  root.Make("usr/bin");
  root.Make("usr/share/versana");
  root.Make("build/bin");
  root.Make("local/bin");  // no share/versana beside it
  const std::string& r = root.path();
  EXPECT_EQ(ProgramDataFolder(r + "usr/bin/"), r + "usr/share/versana/");
  EXPECT_EQ(ProgramDataFolder(r + "build/bin/"), r + "build/bin/");
  EXPECT_EQ(ProgramDataFolder(r + "local/bin/"), r + "local/bin/");
  EXPECT_EQ(ProgramDataFolder(r + "usr/"), r + "usr/");
  EXPECT_EQ(ProgramDataFolder("./"), "./");
  EXPECT_EQ(ProgramDataFolder(""), "");
}

TEST(ProgramDataFolder, ExecutableFolderEndsWithSeparator) {
  const std::string folder = ExecutableFolderOfProcess();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // The folder must hold the running test binary and allow executing it, so the result is the real
  // executable's folder.
  EXPECT_EQ(access((folder + "versana_module_tests").c_str(), X_OK), 0) << folder;
}

TEST(ListAllModuleFiles, ShippedFirstThenTheUsersOwnOnce) {
  const Folder root;
  // Modules are created out of order (b before a) so that the expected lists prove sorting by
  // name.
  const std::string shippedB = root.Module("share/b");
  const std::string shippedA = root.Module("share/a");
  const std::string userA = root.Module("user/a");  // same name, another module
  const std::string userC = root.Module("user/c");
  const std::string& r = root.path();
  // Shipped modules come first in name order, then the user's. user/a is listed even though
  // share/a has the same folder name, because it is another file. A missing or empty user folder
  // adds nothing.
  EXPECT_EQ(ListAllModuleFiles(r + "share/", r + "user/"),
            (std::vector<std::string>{shippedA, shippedB, userA, userC}));
  EXPECT_EQ(ListAllModuleFiles(r + "share/", ""),
            (std::vector<std::string>{shippedA, shippedB}));
  EXPECT_EQ(ListAllModuleFiles(r + "share/", r + "missing/"),
            (std::vector<std::string>{shippedA, shippedB}));
  EXPECT_EQ(ListAllModuleFiles(r + "missing/", r + "user/"),
            (std::vector<std::string>{userA, userC}));

  // The same folder under another name lists its modules once.
  ASSERT_EQ(symlink((r + "share").c_str(), (r + "link").c_str()), 0);
  // The symlink and the doubled separator both name the share folder, and its modules must not be
  // listed a second time.
  EXPECT_EQ(ListAllModuleFiles(r + "share/", r + "link/"),
            (std::vector<std::string>{shippedA, shippedB}));
  EXPECT_EQ(ListAllModuleFiles(r + "share/", r + "share//"),
            (std::vector<std::string>{shippedA, shippedB}));
}

}  // namespace
}  // namespace versana

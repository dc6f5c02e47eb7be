// The user's module folder from the environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "user_folders.h"

namespace versana {
namespace {

// Sets or (for nullptr) unsets a variable, and puts it back afterwards.
class ScopedVariable {
 public:
  // The old value is copied, since the pointer getenv returns may not stay valid after setenv.
  // Only the name pointer is kept, so the name must outlive the object.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was absent is unset again rather than left empty.
  ~ScopedVariable() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// A non-empty XDG_DATA_HOME gives it plus "versana/", with one slash either way. An unset or empty
// one falls back to HOME plus ".local/share/versana/". If neither is usable, the folder is empty.
TEST(UserModuleFolder, FromXdgDataHomeElseHome) {
  const struct {
    const char* xdg;
    const char* home;
    const char* folder;
  } cases[] = {
      {"/data", "/home/u", "/data/versana/"},
      {"/data/", "/home/u", "/data/versana/"},
      {"/data", nullptr, "/data/versana/"},
      {nullptr, "/home/u", "/home/u/.local/share/versana/"},
      {"", "/home/u/", "/home/u/.local/share/versana/"},
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    // Destruction runs in reverse order, so HOME is restored before XDG_DATA_HOME.
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(UserModuleFolder(), c.folder)
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace versana

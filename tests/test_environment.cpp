// The environment every test executable sets up before main, so that a test
// behaves the same under ctest and when run by hand.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    // Existing values win, so a caller can still point them elsewhere.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VERSANA_PROGRAM_DIR", VERSANA_TEST_PROGRAM_DIR, 0);
    // The single-instance guard keeps its lock and socket in the runtime
    // folder. ctest runs test processes side by side, so each gets a runtime
    // folder of its own (the processes a test starts inherit it), and none
    // meets a reader the user has open.
    char runtime[] = "/tmp/versana-test-XXXXXX";
    if (mkdtemp(runtime) != nullptr) {
      runtime_ = runtime;
      setenv("XDG_RUNTIME_DIR", runtime, 1);
    }
    // Nor does a test list the user's own modules: their folder is one of
    // the test's, empty until a test writes there.
    setenv("XDG_DATA_HOME", (std::string(runtime) + "/data").c_str(), 1);
    // Nor its settings and notes: a test that saves them saves them there.
    setenv("XDG_CONFIG_HOME", (std::string(runtime) + "/config").c_str(), 1);
  }

  // The folder goes with the process: a run starts hundreds of them.
  ~TestEnvironment() {
    if (runtime_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(runtime_, ignored);
  }

  std::string runtime_;
};

const TestEnvironment environment;

}  // namespace

// Leaks of system libraries that Qt loads once per process; not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

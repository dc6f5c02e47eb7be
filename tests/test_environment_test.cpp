// The environment of the test executables: each process's runtime folder is
// its own and is gone once the process has ended.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Run as a child of the test below: names the folder this process got.
TEST(TestEnvironment, NamesItsRuntimeFolder) {
  if (std::getenv("VERSANA_NAME_RUNTIME") == nullptr) GTEST_SKIP() << "run by the test below";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);
  ASSERT_TRUE(std::filesystem::is_directory(runtime));
  std::printf("RUNTIME=%s\n", runtime);
}

TEST(TestEnvironment, ARuntimeFolderIsRemovedWhenItsProcessEnds) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command =
      "VERSANA_NAME_RUNTIME=1 '" + self + "' --gtest_filter=TestEnvironment.NamesItsRuntimeFolder";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string runtime;
  char line[4096];
  while (std::fgets(line, sizeof line, child) != nullptr) {
    const std::string text(line);
    if (text.rfind("RUNTIME=", 0) == 0) runtime = text.substr(8, text.find('\n') - 8);
  }
  ASSERT_EQ(pclose(child), 0);
  ASSERT_FALSE(runtime.empty());
  EXPECT_NE(runtime, std::getenv("XDG_RUNTIME_DIR")) << "the child has a folder of its own";
  EXPECT_FALSE(std::filesystem::exists(runtime)) << runtime << " was left behind";
  EXPECT_TRUE(std::filesystem::is_directory(std::getenv("XDG_RUNTIME_DIR")));
}

}  // namespace

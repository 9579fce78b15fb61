// An installed game reads what it ships with from share/farebox beside its bin folder, not
// from the source tree it was built from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AppTest.h"
#include "support/TempDir.h"

namespace fb {
namespace {

namespace fs = std::filesystem;

// Lays out an install by hand: the program in bin, a copy of the data in share/farebox. The first
// bus is renamed in that copy alone, so its new name can be printed only if the program read the
// installed file.
TEST(Install, TheInstalledProgramPlaysItsInstalledData) {
  test::TempDir prefix;
  fs::create_directories(prefix.path() / "bin");
  fs::copy_file(FAREBOX_EXE, prefix.path() / "bin" / "farebox");
  const fs::path shared = prefix.path() / "share" / "farebox";
  fs::create_directories(shared);
  fs::copy(fs::path(FAREBOX_SOURCE_DIR) / "data", shared, fs::copy_options::recursive);
  nlohmann::json buses = nlohmann::json::parse(std::ifstream(shared / "buses.json"));
  buses["buses"][0]["name"] = "Installed Hopper";
  // The unnamed stream closes at the end of the statement, so the file is complete before the
  // program starts.
  std::ofstream(shared / "buses.json") << buses.dump();
  std::ofstream(prefix.path() / "look.txt") << "0.1 dump bus\n";

  const std::string command = test::quoted(prefix.path() / "bin" / "farebox") +
                              " --headless --offline --mode 0 --level 0 --data-dir " +
                              test::quoted(prefix.path() / "save") + " --script " +
                              test::quoted(prefix.path() / "look.txt") + " 2>&1 </dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char chunk[4096];
  // fread returns 0 at the end of the output. Reading that far before pclose keeps the program
  // from blocking on a full pipe.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_NE(output.find("bus 0 Installed Hopper"), std::string::npos) << output;
}

}  // namespace
}  // namespace fb

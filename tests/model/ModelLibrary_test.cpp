/*
 * Runs the model library on a real folder made afresh for a test and removed after it. The tests
 * check that a model is read from the disk once and then handed out by reference, that a missing
 * one gives a single error line and a box that is kept, and that names which are paths are
 * refused.
 */
#include "model/ModelLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/ModelTesting.h"

namespace fb {
namespace {

using ::testing::ElementsAre;

class ModelLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders,
    // which TearDown deletes.
    root_ = std::filesystem::temp_directory_path() /
            ("farebox-model-library-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "models");
    write("bus_city");
    // Beside the models folder, where a name with a path in it would reach.
    std::ofstream(root_ / "outside.glb", std::ios::binary) << test::oneTriangle().glb();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::string& name) {
    std::ofstream(root_ / "models" / (name + ".glb"), std::ios::binary)
        << test::oneTriangle().glb();
  }

  std::filesystem::path root_;
  Log log_;
};

TEST_F(ModelLibraryTest, ReadsAModelOnceAndHandsTheSameOneAfter) {
  ModelLibrary library(root_ / "models", log_);
  const Model& first = library.get("bus_city");
  EXPECT_EQ(first.name, "bus_city");
  EXPECT_FALSE(first.isStandIn());
  // Gone from the disk, it is still the model read.
  std::filesystem::remove(root_ / "models" / "bus_city.glb");
  EXPECT_EQ(&library.get("bus_city"), &first);
  write("coach");
  EXPECT_NE(&library.get("coach"), &first);
  // Loading another model must not move the first, as callers hold references into the library.
  EXPECT_EQ(&library.get("bus_city"), &first);
  EXPECT_EQ(library.size(), 2u);
  EXPECT_THAT(test::errors(log_), ElementsAre());
}

TEST_F(ModelLibraryTest, MissingModelIsOneLineAndTheStandInEveryTime) {
  ModelLibrary library(root_ / "models", log_);
  const Model& missing = library.get("bus_ghost");
  EXPECT_TRUE(missing.isStandIn());
  EXPECT_EQ(&library.get("bus_ghost"), &missing);
  EXPECT_THAT(test::errors(log_),
              ElementsAre((root_ / "models" / "bus_ghost.glb").string() +
                          ": cannot be read (No such file or directory): a grey box stands in"));
}

// `id` names the case, as a gtest name may not hold the dots and slashes that `name` does.
struct Refused {
  const char* id;
  const char* name;
  friend void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }
};

class ModelLibraryRefused : public ModelLibraryTest,
                            public ::testing::WithParamInterface<Refused> {};

TEST_P(ModelLibraryRefused, NameThatIsAPathIsRefusedWithoutLookingAtTheDisk) {
  ModelLibrary library(root_ / "models", log_);
  // "../outside" is a model that exists, so looking for it on the disk would find it and fail this
  // check.
  EXPECT_TRUE(library.get(GetParam().name).isStandIn());
  EXPECT_THAT(test::errors(log_),
              ElementsAre(std::string("model '") + GetParam().name +
                          "': a model is named by its file's stem, not a path: a grey box "
                          "stands in"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ModelLibraryRefused,
    ::testing::Values(Refused{"parent_folder", "../outside"}, Refused{"dot_dot", ".."},
                      Refused{"subfolder", "sub/bus_city"}, Refused{"absolute", "/tmp/bus_city"},
                      Refused{"backslash", "sub\\bus_city"}, Refused{"empty", ""}),
    [](const auto& test) { return std::string(test.param.id); });

}  // namespace
}  // namespace fb

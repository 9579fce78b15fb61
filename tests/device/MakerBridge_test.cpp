// The bridge to the maker's Android-side code: the calls it makes and their order, the
// first-start flag in the maker's own store, and a bridge without the maker's classes.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "device/AppPreferences.h"
#include "device/DeviceTest.h"
#include "device/PrefListner.h"
#include "device/UseOfPrefListner.h"
#include "host/GameEngine.h"
#include "sdk/java/JavaBridge.h"
#include "sdk/java/MakerPreferenceFile.h"
#include "support/TempDir.h"

namespace fb {
namespace {

using Calls = std::vector<std::string>;

// What a first start on an empty store sends, in order: two getInstance calls, one for the
// initializer and one for the maker's store, then the flag read with default 0, set to 1 and
// saved. Tests skip kSetUp.size(), which is 5, to look only at what follows.
const Calls kSetUp{"getInstance(activity)", "getInstance(activity)",
                   "getInt(\"isSavedStatistis\", 0)", "putInt(\"isSavedStatistis\", 1)", "apply()"};

void addScenes(Engine& engine) {
  engine.scenes().add(
      "Start", [](World& w) { w.create("PrefListner").addComponent<Korvane::UseOfPrefListner>(); });
  engine.scenes().add("Next", [](World&) {});
  engine.scenes().add("Other", [](World&) {});
}

// The calls from index `from` on. The index is clamped to the size, so a list shorter than
// expected gives an empty result and a readable failure instead of an iterator past the end.
Calls after(const Calls& all, std::size_t from) {
  return Calls(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
}

class MakerBridge : public test::DeviceTest {
 protected:
  Calls calls() { return test::makerCalls(engine); }
};

// SetHandler goes out four times, about a second apart, with updateWaitTime once just before the
// second. Since runUntil(t) stops short of the frame that starts at t, a call due at 1 s shows
// only in the check after runUntil(2.0). The start makes 7 calls, and the offsets 2, 3 and 4 added
// to that skip what earlier checks have covered.
TEST_F(MakerBridge, TellsTheMakerSideOfTheSceneThenSetsItsHandlerAndTimerOverThreeSeconds) {
  addScenes(engine);
  engine.scenes().loadNow("Start");
  Calls atStart = kSetUp;
  atStart.insert(atStart.end(), {"CurrentLoadedScene(activity, \"Start\", \"-2\", \"-2\")",
                                 "SetHandler(activity)"});
  EXPECT_EQ(calls(), atStart) << "the load under way is announced once";

  runUntil(1.0);
  EXPECT_EQ(calls().size(), atStart.size());
  runUntil(2.0);
  EXPECT_EQ(after(calls(), atStart.size()),
            (Calls{"updateWaitTime(2300L)", "SetHandler(activity)"}));
  runUntil(3.0);
  EXPECT_EQ(after(calls(), atStart.size() + 2), Calls{"SetHandler(activity)"});
  runUntil(10.0);
  EXPECT_EQ(after(calls(), atStart.size() + 3), Calls{"SetHandler(activity)"})
      << "the last one at 3 s, then nothing";

  // Each load gets a frame of its own to complete in before the next is asked for.
  engine.scenes().load("Next");
  frames(1);
  engine.scenes().load("Other");
  frames(1);
  EXPECT_EQ(after(calls(), atStart.size() + 4),
            (Calls{"CurrentLoadedScene(activity, \"Next\", \"-2\", \"-2\")",
                   "CurrentLoadedScene(activity, \"Other\", \"-2\", \"-2\")"}))
      << "every completed load is told";
}

// No scene is loaded here, yet the set-up calls still come first, so they are skipped and only the
// two closing calls are compared.
TEST_F(MakerBridge, OffersClosingCallsThatNothingElseMakes) {
  Korvane::PrefListner::ReadyToClose(1500);
  Korvane::PrefListner::CancelToClose();
  EXPECT_EQ(after(calls(), kSetUp.size()),
            (Calls{"ReadyToClose(activity, 1500L)", "CancelToClose(activity)"}));
}

TEST_F(MakerBridge, WithoutTheMakersClassesSaysSoAndPlaysOn) {
  // Taken away before the scene loads, so that the set-up itself meets the missing class.
  engine.service<JavaBridge>().removeClass("com.korvane.HostInitializer");
  addScenes(engine);
  engine.scenes().loadNow("Start");
  // Four seconds cover all four SetHandler attempts. Each logs its own line, while the missing
  // class is logged once.
  runUntil(4.0);
  engine.scenes().load("Next");
  frames(1);
  EXPECT_EQ(logged("Java: class com.korvane.HostInitializer not found"), 1u);
  EXPECT_EQ(logged("Java: SetHandler called on a null object"), 4u);
  EXPECT_EQ(logged("CurrentLoadedScene"), 0u) << "no scene is sent without the initializer";
  // One getInstance is left of the two: the maker's store does not depend on the removed class, so
  // the flag is still read, set and saved.
  EXPECT_EQ(calls(), (Calls{"getInstance(activity)", "getInt(\"isSavedStatistis\", 0)",
                            "putInt(\"isSavedStatistis\", 1)", "apply()"}))
      << "the maker's own store is there still";
}

// One state of the store at launch. `written` speaks of the first start alone; the second finds
// the flag already saved.
struct Start {
  const char* what;
  const char* file;  // the maker's store as found, nullptr: none
  bool written;
  const char* says;  // an error line, nullptr: none
};

void PrintTo(const Start& s, std::ostream* os) {
  *os << s.what << ": " << ::testing::PrintToString(s.file)
      << (s.written ? " is written" : " is left") << ", says " << ::testing::PrintToString(s.says);
}

class FirstStart : public ::testing::TestWithParam<Start> {};

// Two engines run one after the other on the same directory, the first destroyed before the second
// is built, so the second start sees only what reached the file. A flag stored as the string "1"
// does not count as set, so it is written again as an int, while {"int": 1} is left alone.
TEST_P(FirstStart, SetsTheFlagOnceAndSavesIt) {
  test::TempDir dir;
  if (GetParam().file) dir.write(MakerPreferenceFile::kFileName, GetParam().file);
  for (int start = 0; start < 2; ++start) {
    GameOptions options;
    options.dataDir = dir.path();
    GameEngine engine(options);
    addScenes(engine);
    engine.scenes().loadNow("Start");
    // Taken before the GetInt below, which would add a call of its own.
    Calls made = test::makerCalls(engine);
    const bool wrote = std::find(made.begin(), made.end(), "apply()") != made.end();
    EXPECT_EQ(wrote, start == 0 && GetParam().written) << "start " << start;
    EXPECT_EQ(AppPreferences::GetInt("isSavedStatistis"), 1);
    if (start == 0 && GetParam().says) {
      EXPECT_EQ(engine.log().count(GetParam().says), 1u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FirstStart,
    ::testing::Values(Start{"FreshInstall", nullptr, true, nullptr},
                      Start{"AlreadyMarked", R"({"isSavedStatistis": {"int": 1}})", false, nullptr},
                      Start{"BrokenFile", "{not json", true, " cannot be read (it is not a JSON"},
                      Start{"FlagOfTheWrongType", R"({"isSavedStatistis": {"string": "1"}})", true,
                            nullptr}),
    [](const auto& test) { return std::string(test.param.what); });

// `run` gives its result as text, so one table can hold strings, numbers and operations without a
// result, which give "-".
struct Operation {
  const char* what;
  std::function<std::string()> run;  // what the operation gave, as text
  const char* call;
  const char* result;
};

void PrintTo(const Operation& o, std::ostream* os) {
  *os << o.what << ": " << o.call << " gives " << ::testing::PrintToString(o.result);
}

class PreferenceOperations : public test::DeviceTest,
                             public ::testing::WithParamInterface<Operation> {
 protected:
  // Stored before the test takes its starting count, so these three writes are not taken for part
  // of the operation.
  void SetUp() override {
    AppPreferences::SetString("name", "Korvane");
    AppPreferences::SetInt("count", 7);
    AppPreferences::SetFloat("speed", 2.5f);
  }
};

// The whole list of new calls must equal the single one expected, so an operation that also saved,
// or asked contains() first, would fail.
TEST_P(PreferenceOperations, AreOneJavaCallEach) {
  const std::size_t before = test::makerCalls(engine).size();
  EXPECT_EQ(GetParam().run(), GetParam().result);
  EXPECT_EQ(after(test::makerCalls(engine), before), Calls{GetParam().call});
}

std::string text(float f) {
  return std::to_string(f).substr(0, 4);
}

// GetIntOfAString asks for an int under the key that holds "Korvane" and gets its default, 3.
INSTANTIATE_TEST_SUITE_P(
    Table, PreferenceOperations,
    ::testing::Values(
        Operation{"GetString", [] { return AppPreferences::GetString("name"); },
                  "getString(\"name\", \"\")", "Korvane"},
        Operation{"GetStringMissing", [] { return AppPreferences::GetString("nope", "dflt"); },
                  "getString(\"nope\", \"dflt\")", "dflt"},
        Operation{"GetInt", [] { return std::to_string(AppPreferences::GetInt("count")); },
                  "getInt(\"count\", 0)", "7"},
        Operation{"GetIntOfAString",
                  [] { return std::to_string(AppPreferences::GetInt("name", 3)); },
                  "getInt(\"name\", 3)", "3"},
        Operation{"GetFloat", [] { return text(AppPreferences::GetFloat("speed")); },
                  "getFloat(\"speed\", 0.0f)", "2.50"},
        Operation{"GetFloatOfTwoStringsStores",
                  [] {
                    // With a string as its second argument, GetFloat stores instead of reading: it
                    // sends putString, so the row gives a fixed "-".
                    AppPreferences::GetFloat("speed", std::string("fast"));
                    return std::string("-");
                  },
                  "putString(\"speed\", \"fast\")", "-"},
        Operation{"HasKey", [] { return std::to_string(AppPreferences::HasKey("count")); },
                  "contains(\"count\")", "1"},
        Operation{"DeleteKey",
                  [] {
                    // Sends remove() with no apply() after it; saving is a separate step, the Save
                    // row below.
                    AppPreferences::DeleteKey("count");
                    return std::string("-");
                  },
                  "remove(\"count\")", "-"},
        Operation{"DeleteAll",
                  [] {
                    AppPreferences::DeleteAll();
                    return std::string("-");
                  },
                  "clear()", "-"},
        Operation{"Save",
                  [] {
                    AppPreferences::Save();
                    return std::string("-");
                  },
                  "apply()", "-"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fb

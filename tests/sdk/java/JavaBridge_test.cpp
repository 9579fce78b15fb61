// The Java bridge: calls by class and member name with typed arguments and results, the
// Android memory classes on scripted figures, and what it says when a call cannot be answered.

#include "sdk/java/JavaBridge.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/EngineFixture.h"
#include "sdk/java/JavaClass.h"
#include "sdk/java/JavaObject.h"

namespace fb {
namespace {

constexpr std::int64_t kMiB = 1048576;

class Bridge : public test::EngineTest {
 protected:
  JavaObject activity() {
    return JavaClass(JavaBridge::kPlayerClass).getStatic<JavaObject>("currentActivity");
  }
};

TEST_F(Bridge, ReadsScriptedFiguresExactlyThroughTheAndroidClasses) {
  engine.service<JavaBridge>().scriptMemory(
      MemoryReading{1234 * kMiB + 5, 512 * kMiB, 300 * kMiB, 20 * kMiB});
  JavaObject runtime = JavaClass("java.lang.Runtime").callStatic<JavaObject>("getRuntime");
  JavaObject manager = activity().call<JavaObject>("getSystemService", "activity");
  JavaObject info = JavaObject::create("android.app.ActivityManager$MemoryInfo");
  EXPECT_EQ(info.get<std::int64_t>("availMem"), 0) << "a new record is empty";
  manager.call("getMemoryInfo", info);

  EXPECT_EQ(info.get<std::int64_t>("availMem"), 1234 * kMiB + 5);
  EXPECT_EQ(runtime.call<std::int64_t>("maxMemory"), 512 * kMiB);
  EXPECT_EQ(runtime.call<std::int64_t>("totalMemory"), 300 * kMiB);
  EXPECT_EQ(runtime.call<std::int64_t>("freeMemory"), 20 * kMiB);
  EXPECT_EQ(runtime.host(),
            JavaClass("java.lang.Runtime").callStatic<JavaObject>("getRuntime").host())
      << "one runtime object";
  EXPECT_FALSE(activity().call<JavaObject>("getSystemService", "window")) << "no such service";
  EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(Bridge, RecordsTheMakersCallsInOrderAndNoOthers) {
  JavaObject initializer =
      JavaClass("com.korvane.HostInitializer").callStatic<JavaObject>("getInstance", activity());
  initializer.call("CurrentLoadedScene", activity(), "MainMenu", "-2", "-2");
  initializer.call("updateWaitTime", std::int64_t{2300});
  JavaClass("java.lang.Runtime")
      .callStatic<JavaObject>("getRuntime")
      .call<std::int64_t>("maxMemory");

  const auto& made = engine.service<JavaBridge>().makerCalls().calls();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0].className, "com.korvane.HostInitializer");
  EXPECT_EQ(made[0].method, "getInstance");
  EXPECT_EQ(made[1].method, "CurrentLoadedScene");
  ASSERT_EQ(made[1].args.size(), 4u);
  EXPECT_EQ(std::get<std::string>(made[1].args[1]), "MainMenu");
  EXPECT_EQ(std::get<std::int64_t>(made[2].args[0]), 2300);
}

struct BadCall {
  const char* what;
  std::function<void(JavaObject activity)> call;
  const char* says;
};

void PrintTo(const BadCall& b, std::ostream* os) {
  *os << b.what << ": says " << ::testing::PrintToString(b.says);
}

class BridgeRefuses : public Bridge, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BridgeRefuses, WithOneErrorLineAndNoRecord) {
  GetParam().call(activity());
  EXPECT_EQ(engine.log().count("Java: "), 1u);
  EXPECT_TRUE(logged(std::string("Java: ") + GetParam().says)) << engine.log().lines().back().text;
  for (const JavaCallRecord::Call& call : engine.service<JavaBridge>().makerCalls().calls()) {
    EXPECT_EQ(call.method, "getInstance") << "a refused call is not recorded";
  }
}

JavaObject initializer(const JavaObject& activity) {
  return JavaClass("com.korvane.HostInitializer").callStatic<JavaObject>("getInstance", activity);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BridgeRefuses,
    ::testing::Values(
        BadCall{"MissingClass", [](JavaObject) { JavaClass("com.korvane.Nothing"); },
                "class com.korvane.Nothing not found"},
        BadCall{"MissingStatic",
                [](JavaObject) { JavaClass("java.lang.Runtime").callStatic("gc"); },
                "java.lang.Runtime has no static method gc()"},
        BadCall{"WrongArgumentType",
                [](JavaObject a) {
                  JavaClass("com.korvane.HostInitializer").callStatic<JavaObject>("getInstance", 7);
                  static_cast<void>(a);
                },
                "com.korvane.HostInitializer has no static method getInstance(int)"},
        BadCall{"AnIntWhereALongGoes",
                [](JavaObject a) { initializer(a).call("updateWaitTime", 2300); },
                "com.korvane.HostInitializer has no method updateWaitTime(int)"},
        BadCall{"WrongResultType",
                [](JavaObject a) { a.call<std::string>("getSystemService", "activity"); },
                "getSystemService gave Object, not String"},
        BadCall{"NullObject", [](JavaObject) { JavaObject().call("SetHandler"); },
                "SetHandler called on a null object"},
        BadCall{"MissingField",
                [](JavaObject) {
                  JavaObject::create("android.app.ActivityManager$MemoryInfo")
                      .get<std::int64_t>("totalMem");
                },
                "android.app.ActivityManager$MemoryInfo has no field totalMem"}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
}  // namespace fb

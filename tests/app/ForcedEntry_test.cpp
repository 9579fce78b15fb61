// `enter NAME` on a volume that is not active yet: the bus reaches it all the same.

#include <gtest/gtest.h>

#include <sstream>

#include "app/AppTest.h"
#include "app/HeadlessRunner.h"

namespace fb {
namespace {

TEST(ForcedEntry, AScriptReachesAStopOutOfTurn) {
  test::TempDir dir;
  RunOptions options;
  options.mode = 0;
  options.script = dir.write("script.txt",
                             "0.5 enter ParkBus2\n"
                             "0.6 dump GettingReadyPanel\n"
                             "0.6 dump bus\n"
                             "0.6 quit\n");
  std::ostringstream out;
  ASSERT_EQ(HeadlessRunner(out).run(options), HeadlessRunner::kOk) << out.str();
  EXPECT_NE(out.str().find("the volume ParkBus2 is not active: entering it all the same"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("object GettingReadyPanel active=1"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("kinematic=1"), std::string::npos) << "the stop froze the bus";
}

}  // namespace
}  // namespace fb

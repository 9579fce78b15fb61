// Work handed to the main loop: where in the frame it runs, and in which order.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "host/GameEngine.h"

namespace fb {
namespace {

// Writes a line when its first-frame step runs, which gives the test a fixed point in the frame to
// compare posted work against. `notes` starts null and is dereferenced unchecked, so it has to be
// set before the first frame.
struct FirstFrameNote : Behaviour<FirstFrameNote> {
  static ClassInfo describe() { return ClassInfo("FirstFrameNote"); }
  std::vector<std::string>* notes = nullptr;
  void onFirstFrame() override { notes->push_back("first frame"); }
};

TEST(MainLoop, PostedWorkRunsAtTheStartOfTheNextFrameInTheOrderPosted) {
  GameEngine engine;
  std::vector<std::string> notes;
  std::thread other([&] { engine.post([&] { notes.push_back("from another thread"); }); });
  // Joining before the next post fixes the order: the other thread's work is already queued first.
  other.join();
  engine.post([&] {
    notes.push_back("from the main thread");
    // Posted while posted work is being run, so it must miss the current batch and come only with
    // the second frame.
    engine.post([&] { notes.push_back("posted while running"); });
  });
  engine.world().create("note").addComponent<FirstFrameNote>().notes = &notes;
  EXPECT_EQ(notes, std::vector<std::string>{}) << "nothing runs before a frame";
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(notes, (std::vector<std::string>{"from another thread", "from the main thread",
                                             "first frame"}));
  engine.frame(1.0 / 60.0);
  EXPECT_EQ(notes.back(), "posted while running") << "it waited for the next frame";
}

}  // namespace
}  // namespace fb

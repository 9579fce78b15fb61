/*
 * Runs the service registry alone and then inside an engine, with fake services that write each
 * hook call into one journal, and compares the whole journal with the expected order. Lookup goes
 * by type, so two services need two types; First and Second differ in nothing else. The journal is
 * held by reference and written to even from destructors, so it must be declared before whatever
 * owns the services.
 */
#include "engine/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace fb {
namespace {

// A service that writes what the engine asked of it into a shared journal.
class Journaled : public Service {
 public:
  Journaled(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  ~Journaled() override { note("destroyed"); }
  void beforePosted() override { note("beforePosted"); }
  void afterPosted() override { note("afterPosted"); }
  void fixedStep(double) override { note("fixedStep"); }
  void afterFixedSteps() override { note("afterFixedSteps"); }
  void endOfFrame() override { note("endOfFrame"); }
  void beforeObjectsGo() override { note("beforeObjectsGo"); }
  void afterObjectsGone() override { note("afterObjectsGone"); }

 private:
  // An entry is the service's name, a space and the hook, as in "first endOfFrame"; the expected
  // lists depend on that form.
  void note(const std::string& what) { journal_.push_back(name_ + " " + what); }
  std::string name_;
  std::vector<std::string>& journal_;
};

class First : public Journaled {
  using Journaled::Journaled;
};
class Second : public Journaled {
  using Journaled::Journaled;
};

TEST(Services, EachIsFoundByItsTypeAndAReplacementKeepsItsPlace) {
  std::vector<std::string> journal;
  Services services;
  EXPECT_EQ(services.find<First>(), nullptr);
  First& first = services.add(std::make_unique<First>("first", journal));
  services.add(std::make_unique<Second>("second", journal));
  EXPECT_EQ(&services.get<First>(), &first);

  // The old service dies inside this call, so the reference first dangles afterwards and only
  // again may be used.
  First& again = services.replace(std::make_unique<First>("again", journal));
  EXPECT_EQ(&services.get<First>(), &again);
  EXPECT_EQ(journal, std::vector<std::string>{"first destroyed"});
  journal.clear();
  services.each(&Service::endOfFrame);
  EXPECT_EQ(journal, (std::vector<std::string>{"again endOfFrame", "second endOfFrame"}))
      << "the replacement is called where the one it replaced was";
}

// The engine calls its services at fixed points of a frame and of its shutdown, in the order they
// were added, and destroys them last first once the objects are gone.
TEST(Services, TheEngineCallsThemAtFixedPointsOfAFrameAndOfItsShutdown) {
  std::vector<std::string> journal;
  {
    // The inner block ends the engine's life before the last check, while the journal outside it
    // lives on to receive the shutdown entries.
    Engine engine;
    engine.services().add(std::make_unique<First>("first", journal));
    engine.services().add(std::make_unique<Second>("second", journal));
    // Exactly one fixed step of time passes, so each service gets fixedStep once.
    engine.frame(Engine::kFixedStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"first beforePosted", "second beforePosted",
                                                 "first afterPosted", "second afterPosted",
                                                 "first fixedStep", "second fixedStep",
                                                 "first afterFixedSteps", "second afterFixedSteps",
                                                 "first endOfFrame", "second endOfFrame"}));
    // Drops the frame's entries, so the last check sees those of the shutdown alone.
    journal.clear();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"first beforeObjectsGo", "second beforeObjectsGo",
                                               "first afterObjectsGone", "second afterObjectsGone",
                                               "second destroyed", "first destroyed"}));
}

}  // namespace
}  // namespace fb

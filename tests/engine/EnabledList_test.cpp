// The World's lists of a listed class's enabled components: what the window reads each frame in
// place of a walk over every object, so they must hold exactly the live components, in the
// order they were enabled, whatever switched them on or off.

#include <string>
#include <vector>

#include "engine/EngineFixture.h"

namespace fb::test {
namespace {

class Marker final : public Behaviour<Marker> {
 public:
  explicit Marker(std::string name) : label(std::move(name)) {}
  static ClassInfo describe() { return ClassInfo("Marker").listed(); }
  std::string label;
};

class Listed : public EngineTest {
 protected:
  Marker& mark(GameObject& o, const std::string& label) { return o.addComponent<Marker>(label); }
  Lines listed() {
    Lines labels;
    world().eachListed<Marker>([&labels](const Marker& m) { labels.push_back(m.label); });
    EXPECT_EQ(world().listedCount<Marker>(), labels.size());
    return labels;
  }
};

TEST_F(Listed, OnlyLiveComponentsInTheOrderEnabled) {
  world().beginBuild();
  GameObject& depot = world().create("depot");
  mark(depot, "depot");
  GameObject& bay = world().create("bay", &depot);
  mark(bay, "bay");
  GameObject& yard = world().create("yard");
  Marker& yardMark = mark(yard, "yard");
  EXPECT_EQ(listed(), Lines{}) << "not before the build ends";
  world().endBuild();
  EXPECT_EQ(listed(), (Lines{"depot", "bay", "yard"})) << "a scene's order: its hierarchy";

  depot.setActive(false);
  EXPECT_EQ(listed(), Lines{"yard"}) << "an ancestor switched off takes its children off";
  depot.setActive(true);
  EXPECT_EQ(listed(), (Lines{"yard", "depot", "bay"})) << "switched on again, at the end";
  yardMark.setEnabled(false);
  EXPECT_EQ(listed(), (Lines{"depot", "bay"}));
  yardMark.setEnabled(true);
  EXPECT_EQ(listed(), (Lines{"depot", "bay", "yard"}));

  GameObject& parked = world().create("parked");
  parked.setActive(false);
  mark(parked, "parked");
  EXPECT_EQ(listed(), (Lines{"depot", "bay", "yard"})) << "added to an inactive object";
  bay.setParent(&parked);
  EXPECT_EQ(listed(), (Lines{"depot", "yard"})) << "moved under an inactive parent";
  parked.setActive(true);
  EXPECT_EQ(listed(), (Lines{"depot", "yard", "parked", "bay"}));

  world().destroy(yardMark);
  world().destroy(depot);
  EXPECT_EQ(listed(), (Lines{"depot", "yard", "parked", "bay"}))
      << "destroys wait for the frame's end";
  step();
  EXPECT_EQ(listed(), (Lines{"parked", "bay"}));
  world().destroyNow(parked);
  EXPECT_EQ(listed(), Lines{});
  EXPECT_EQ(world().listedCount<Probe>(), 0u) << "a class not listed has no list";
}

// Most of the list leaves during the walk: were its holes closed then, the walk would lose its
// place and meet what came after.
TEST_F(Listed, AWalkSkipsWhatItsCallbackDisablesAndLeavesWhatItEnablesToTheNextWalk) {
  std::vector<Marker*> marks;
  for (const char* label : {"a", "b", "c", "d"}) {
    marks.push_back(&mark(world().create(label), label));
  }
  GameObject& late = world().create("late");
  late.setActive(false);
  mark(late, "late");
  Lines walked;
  world().eachListed<Marker>([&](const Marker& m) {
    walked.push_back(m.label);
    if (m.label != "a") return;
    for (std::size_t i = 1; i < marks.size(); ++i) marks[i]->setEnabled(false);
    late.setActive(true);
    marks[1]->setEnabled(true);
  });
  EXPECT_EQ(walked, Lines{"a"}) << "b, c and d left during the walk; late and b came after it";
  EXPECT_EQ(listed(), (Lines{"a", "late", "b"}));
}

// Most of a scene goes at once at a load: the holes they leave are closed, the order kept.
TEST_F(Listed, ManyLeavingKeepTheOrderOfThoseThatStay) {
  std::vector<Marker*> marks;
  for (int i = 0; i < 100; ++i) {
    std::string label = std::to_string(i);
    marks.push_back(&mark(world().create(label), label));
  }
  for (int i = 0; i < 100; ++i) {
    if (i % 10 != 7) marks[static_cast<std::size_t>(i)]->setEnabled(false);
  }
  EXPECT_EQ(listed(), (Lines{"7", "17", "27", "37", "47", "57", "67", "77", "87", "97"}));
  marks[0]->setEnabled(true);
  marks[97]->setEnabled(false);
  EXPECT_EQ(listed(), (Lines{"7", "17", "27", "37", "47", "57", "67", "77", "87", "0"}));
}

}  // namespace
}  // namespace fb::test

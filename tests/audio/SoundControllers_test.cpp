// The two sound controllers: what their first frame does and in which order, where each volume
// goes, their subscriptions while enabled, the published instance and the music pick.

#include <set>
#include <string>
#include <vector>

#include "ControllerRig.h"

namespace fb::test {
namespace {

// Listed out of id order: pools are made in list order, volumes go in id order.
template <class Pool>
std::vector<Pool> crashThenClick() {
  return {makePool<Pool>(AudioLibrary::CrashSound, 0.5f, {"crash_1", "crash_2"}),
          makePool<Pool>(AudioLibrary::ButtonClick, 0.05f, {"click"})};
}

// The sfx level of 0.4 and the music level of 0.6 differ on purpose of the checks: a volume line
// shows by its number alone which of the two settings reached a source.
class SoundControllers : public AudioTest {
 protected:
  SoundControllers() {
    store->setSfxVolume(0.4f);  // before any controller listens, as a stored game would have it
    store->setMusicVolume(0.6f);
  }
  AudioSource& source(const std::string& name, GameObject* parent) {
    return engine.world().create(name, parent).addComponent<AudioSource>();
  }
  Lines poolObjects() {
    Lines names;
    for (GameObject* root : engine.world().roots()) {
      if (root->name() != "AudioPool") continue;
      for (GameObject* child : root->children()) {
        const AudioSource* s = child->getComponent<AudioSource>();
        names.push_back(child->name() + (s && s->clip ? "<" + s->clip->name + ">" : "<none>"));
      }
    }
    return names;
  }
};

TEST_F(SoundControllers, GameplayFirstFrameMakesPoolsThenSfxThenMusicVolumeThenMusic) {
  auto& sound = buildController<GameplayKind>(engine.world(), crashThenClick<GameAudioPool>());
  AudioSource& hum = source("Hum", &sound.gameObject());
  // The hum joins the controller before step(), since the first frame is when the stored volumes
  // are handed out.
  hum.clip = makeClip("hum");
  sound.sfx_Audio = {&hum};
  step();
  EXPECT_EQ(take(), (Lines{"volume click 0.40", "volume crash_1 0.40", "volume crash_2 0.40",
                           "volume Hum 0.40", "volume Music 0.60", "play Music theme"}));
  // Creation follows the list, so the crash sources stand before the click here, while the volume
  // lines above begin with the click.
  EXPECT_EQ(poolObjects(), (Lines{"crash_1<crash_1>", "crash_2<crash_2>", "click<click>"}));
}

TEST_F(SoundControllers, MenuFirstFrameStartsMusicThenPoolsThenMusicThenSfxVolume) {
  auto& sound = buildController<MenuKind>(engine.world(), crashThenClick<MenuAudioPool>());
  sound.menuMusicSource = &source("MenuMusic", &sound.gameObject());
  step();
  // Two music sources are in play: the theme starts on "Music", while the stored 0.60 goes to
  // "MenuMusic". The click and crash lines can come only after the pools exist.
  EXPECT_EQ(take(), (Lines{"play Music theme", "volume MenuMusic 0.60", "volume click 0.40",
                           "volume crash_1 0.40", "volume crash_2 0.40"}));
  EXPECT_EQ(poolObjects(), (Lines{"crash_1<crash_1>", "crash_2<crash_2>", "click<click>"}));
}

TEST_F(SoundControllers, InALevelTheSfxSourcesFollowSfxWithThePoolsAndOnlyMusicTakesMusic) {
  auto& sound = buildController<GameplayKind>(engine.world(), crashThenClick<GameAudioPool>());
  AudioSource& hum = source("Hum", &sound.gameObject());
  sound.sfx_Audio = {&hum};
  step();
  // Empties the record of first-frame lines, so the next take() holds just what the slider change
  // caused.
  take();
  store->setSfxVolume(0.2f);
  EXPECT_EQ(take(), (Lines{"volume click 0.20", "volume crash_1 0.20", "volume crash_2 0.20",
                           "volume Hum 0.20"}));
  store->setMusicVolume(0.7f);
  EXPECT_EQ(take(), (Lines{"volume Music 0.70"}));
}

TEST_F(SoundControllers, InTheMenuSfxReachesEveryPoolSourceAndMusicOnlyTheMenuMusicSource) {
  auto& withSource = buildController<MenuKind>(engine.world(), crashThenClick<MenuAudioPool>());
  withSource.menuMusicSource = &source("MenuMusic", nullptr);
  step();
  take();
  store->setSfxVolume(0.2f);
  EXPECT_EQ(take(), (Lines{"volume click 0.20", "volume crash_1 0.20", "volume crash_2 0.20"}));
  store->setMusicVolume(0.7f);
  EXPECT_EQ(take(), (Lines{"volume MenuMusic 0.70"})) << "the playing music source is untouched";

  // Left active, the first controller would answer the 0.9 below with a line for its own MenuMusic
  // source and hide what the second one does.
  withSource.gameObject().setActive(false);
  buildController<MenuKind>(engine.world(), {});  // no menu music source
  step();
  take();
  store->setMusicVolume(0.9f);
  EXPECT_EQ(take(), Lines{}) << "without a menu music source the music slider changes nothing";
  EXPECT_EQ(errors(), 0u);
}

// Runs each test below once for every kind in ControllerKinds. The base members need `this->`
// because the fixture is a template.
template <class Kind>
class EitherController : public AudioTest {};
TYPED_TEST_SUITE(EitherController, ControllerKinds);

TYPED_TEST(EitherController, HearsTheVolumesOnlyWhileEnabledAndMakesItsPoolsOnce) {
  auto& sound = buildController<TypeParam>(
      this->engine.world(),
      {makePool<typename TypeParam::Pool>(AudioLibrary::ButtonClick, 0.0f, {"click"})});
  this->step();
  this->take();
  sound.setEnabled(false);
  this->store->setSfxVolume(0.2f);
  EXPECT_EQ(this->take(), Lines{});

  sound.setEnabled(true);
  this->step();
  this->store->setSfxVolume(0.3f);
  // This take() also covers the re-enabling and the frame after it. Neither wrote a line, so the
  // 0.2 set while disabled is not caught up; the source hears the next change, once.
  EXPECT_EQ(this->take(), (Lines{"volume click 0.30"}));
  int holders = 0;
  for (GameObject* root : this->engine.world().roots()) holders += root->name() == "AudioPool";
  EXPECT_EQ(holders, 1);
}

TYPED_TEST(EitherController, TheLatestCreatedIsTheInstanceAndAnotherIsFoundWhenItGoes) {
  using Controller = typename TypeParam::Controller;
  EXPECT_EQ(Controller::instance(), nullptr);
  auto& first = buildController<TypeParam>(this->engine.world(), {});
  auto& second = buildController<TypeParam>(this->engine.world(), {});
  EXPECT_EQ(Controller::instance(), &second);
  // destroyNow takes effect at once, so the instance is checked without a frame in between: it
  // falls back to the first controller, then to null.
  this->engine.world().destroyNow(second.gameObject());
  EXPECT_EQ(Controller::instance(), &first);
  this->engine.world().destroyNow(first.gameObject());
  EXPECT_EQ(Controller::instance(), nullptr);
}

TYPED_TEST(EitherController, PicksEachMusicClipForSomeSeed) {
  std::set<std::string> picked;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // Seeding before the controller is built fixes its pick, so the 30 picks are the same on each
    // run.
    this->engine.random().seed(seed);
    auto& sound = buildController<TypeParam>(this->engine.world(), {}, {"one", "two", "three"});
    this->step();
    picked.insert(sound.audioMusic->clip->name);
    // Switches this controller off before the next seed builds another one.
    sound.gameObject().setActive(false);
  }
  // The set folds repeated picks together, so equality means each clip came up at least once and
  // nothing else did.
  EXPECT_EQ(picked, (std::set<std::string>{"one", "two", "three"}));
}

TYPED_TEST(EitherController, WithoutMusicClipOrSourceWritesOneErrorLineAndPlaysNoMusic) {
  auto& noClip = buildController<TypeParam>(this->engine.world(), {}, {});
  // This one keeps the default clip and loses its source, the reverse of noClip, so one frame must
  // give exactly one line of each error.
  auto& noSource = buildController<TypeParam>(this->engine.world(), {});
  noSource.audioMusic = nullptr;
  this->step();
  EXPECT_EQ(this->errors("has no music clip: no music plays"), 1u);
  EXPECT_EQ(this->errors("has no music source: no music plays"), 1u);
  EXPECT_EQ(this->takePlays(), Lines{});
  EXPECT_FALSE(noClip.audioMusic->isPlaying());
}

}  // namespace
}  // namespace fb::test

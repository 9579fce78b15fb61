/*
 * Covers the loading screen that leads from one scene to the next, the list of scene names, and
 * the sliders that store volumes. The two fixtures build only the objects they need, one in small
 * registered scenes and the other straight in the world. Time moves only through engine.frame, in
 * sixtieths of a second, so waits are counted in frames. A scene change destroys the old
 * controller, so tests fetch it again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "frontend/LoadingController.h"
#include "frontend/Scenes.h"
#include "frontend/SettingsController.h"
#include "host/GameEngine.h"
#include "progress/DataController.h"
#include "store/PrefStore.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace fb {
namespace {

// Two tiny scenes: each has a loading screen; "Second" counts how often it was built.
class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"First", "Second"}) {
      // The builder runs at each load, not here, and reads the fixture's fields then. The captured
      // name points at a string literal, so it stays valid after the loop.
      engine.scenes().add(name, [this, name](World& world) {
        if (std::string(name) == "Second") ++secondBuilds;
        GameObject& canvas = world.create("Canvas");
        LoadingController& loading = canvas.addComponent<LoadingController>();
        loading.ContainerGo = &world.create("LoadingPanel", &canvas);
        loading.ContainerGo->setActive(false);
        loading.TimeToLoad = timeToLoad;
      });
    }
    engine.scenes().loadNow("First");
    engine.frame(kDt);
  }
  static constexpr double kDt = 1.0 / 60.0;

  GameEngine engine;
  float timeToLoad = 0.0f;
  int secondBuilds = 0;
};

TEST_F(SceneLoading, WithNoWaitTheLoadStillComesAFrameAfterThePanel) {
  LoadingController::instance()->DisplayLoading("Second");
  EXPECT_TRUE(engine.world().find("LoadingPanel")->activeSelf());
  // The first frame leaves the panel on show with the old scene; the load falls in the second,
  // even with no wait.
  engine.frame(kDt);
  EXPECT_EQ(secondBuilds, 0);
  engine.frame(kDt);
  EXPECT_EQ(secondBuilds, 1);
  EXPECT_EQ(engine.scenes().activeScene(), "Second");
  EXPECT_FALSE(engine.world().find("LoadingPanel")->activeSelf()) << "a fresh scene";
}

TEST_F(SceneLoading, TheLoadWaitsTimeToLoadSeconds) {
  LoadingController::instance()->TimeToLoad = 1.5f;
  LoadingController::instance()->DisplayLoading("Second");
  // 90 frames of a sixtieth make the 1.5 seconds, and the load follows in frame 91.
  for (int i = 0; i < 90; ++i) engine.frame(kDt);
  EXPECT_EQ(secondBuilds, 0);
  engine.frame(kDt);
  EXPECT_EQ(secondBuilds, 1);
}

// The bar fills with the wait, and each loading shows the next tip.
TEST_F(SceneLoading, TheBarFillsWithTheWaitAndTheTipsComeInTurn) {
  LoadingController& loading = *LoadingController::instance();
  World& world = engine.world();
  loading.ProgressFill = &world.create("LoadingBar").addComponent<Image>();
  loading.TipText = &world.create("TipText").addComponent<Text>();
  const std::vector<std::string> tips{"first tip", "second tip"};
  loading.Tips = tips;
  loading.TimeToLoad = 1.0f;
  loading.DisplayLoading("Second");
  // A copy, because the text object goes with its scene and the string is compared after that.
  // Either tip may come first, since the turn can carry over from earlier loadings.
  std::string first = loading.TipText->text;
  EXPECT_TRUE(first == "first tip" || first == "second tip") << first;
  EXPECT_EQ(loading.ProgressFill->fillAmount(), 0.0f);
  for (int i = 0; i < 30; ++i) engine.frame(kDt);
  EXPECT_NEAR(loading.ProgressFill->fillAmount(), 0.5f, 0.05f);
  // 59 of 60 frames have now run, about 0.98 of the wait, and the scene with the bar in it is
  // still there to read.
  for (int i = 0; i < 29; ++i) engine.frame(kDt);
  EXPECT_GT(loading.ProgressFill->fillAmount(), 0.95f);

  // Steps until the scene changes but gives up after five frames, so a load that never comes fails
  // below instead of hanging.
  for (int i = 0; i < 5 && engine.scenes().activeScene() != "Second"; ++i) engine.frame(kDt);
  ASSERT_EQ(engine.scenes().activeScene(), "Second");
  // The first scene, its controller with it, is gone: the new scene's shows the next tip.
  LoadingController& next = *LoadingController::instance();
  next.TipText = &engine.world().create("TipText").addComponent<Text>();
  next.Tips = tips;
  next.DisplayLoading("First");
  EXPECT_FALSE(next.TipText->text.empty());
  // There are two tips, so taking the next one must give the other, although a new controller
  // shows it.
  EXPECT_NE(next.TipText->text, first);
}

TEST_F(SceneLoading, AnUnknownSceneNameIsAnErrorLineAndTheGameGoesOn) {
  LoadingController::instance()->DisplayLoading("Nowhere");
  for (int i = 0; i < 3; ++i) engine.frame(kDt);
  EXPECT_TRUE(engine.log().contains("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_EQ(engine.scenes().activeScene(), "First");
}

TEST(SceneNames, AreTheSceneListInOrder) {
  const char* names[] = {"Splash",      "MainMenu", "CityMode",
                         "OffRoadMode", "SnowMode", "ParkingMode"};
  // The enum value is the index into the list, so names needs an entry for each value below
  // kSceneCount.
  for (int i = 0; i < kSceneCount; ++i) EXPECT_STREQ(toString(static_cast<Scenes>(i)), names[i]);
}

class Settings : public ::testing::Test {
 protected:
  // The order matters: the stored music volume and the listener are in place before the first
  // frame, so the settings start from 0.25 and any write they make while starting is heard.
  void SetUp() override {
    store = &engine.world().create("Services").addComponent<DataController>();
    engine.service<PrefStore>().setFloat("music", 0.25f);
    GameObject& o = engine.world().create("Settings");
    settings = &o.addComponent<SettingsController>();
    for (Slider** slider : {&sfx, &music}) {
      *slider = &engine.world().create("Slider", &o).addComponent<Slider>();
    }
    // The handlers are bound by name, so the strings must match what SettingsController registers.
    sfx->onValueChanged.bind(*settings, "MasterVol");
    music->onValueChanged.bind(*settings, "MusicVol");
    settings->MasterSliderVol = sfx;
    settings->MusicSliderVol = music;
    DataController::subscribeMusicVolumeChanged([this](float v) { heard.push_back(v); });
    engine.frame(1.0 / 60);
  }

  GameEngine engine;
  DataController* store = nullptr;
  SettingsController* settings = nullptr;
  Slider* sfx = nullptr;
  Slider* music = nullptr;
  std::vector<float> heard;
};

TEST_F(Settings, TheSlidersStartAtTheStoredVolumesWithoutRewritingThem) {
  EXPECT_EQ(music->value(), 0.25f);
  // Nothing was stored for this one, so it starts at full volume.
  EXPECT_EQ(sfx->value(), 1.0f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(Settings, MovingASliderStoresTheVolumeOncePerChange) {
  music->setValue(0.5f);
  // The same value again is no change and must not be heard, hence two entries for three calls.
  music->setValue(0.5f);
  music->setValue(0.75f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f}));
  EXPECT_EQ(engine.service<PrefStore>().getFloat("music"), 0.75f);
  sfx->setValue(0.1f);
  EXPECT_EQ(store->sfxVolume(), 0.1f);
}

TEST_F(Settings, WithoutItsSlidersTheSettingsDoNothing) {
  settings->MasterSliderVol.reset();
  settings->MusicSliderVol.reset();
  // Called directly, since with the sliders let go the handlers must cope with empty references
  // and leave both volumes as they were.
  settings->MasterVol();
  settings->MusicVol();
  EXPECT_EQ(store->sfxVolume(), 1.0f);
  EXPECT_EQ(store->musicVolume(), 0.25f);
}

}  // namespace
}  // namespace fb

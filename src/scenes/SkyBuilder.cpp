#include "scenes/SkyBuilder.h"

#include <algorithm>

#include "engine/World.h"
#include "look/Atmosphere.h"
#include "look/DayCycle.h"
#include "look/Emitter.h"
#include "look/SkyLight.h"
#include "scenes/WeatherGrip.h"

namespace fb {

namespace {
// How each weather greys the sky towards its own brightness, dims the sun and closes the fog
// in: the fog's end in metres, where it hides all but 2% (as WorldBuilder's).
struct Overcast {
  float grey;
  float sun;
  float fogEnd;
};

Overcast overcastOf(Weather weather) {
  switch (weather) {
    case Weather::Rain:
      return {0.65f, 0.45f, 320.0f};
    case Weather::Snow:
      return {0.5f, 0.6f, 260.0f};
    case Weather::Fog:
      return {0.8f, 0.5f, 110.0f};
    case Weather::Clear:
      break;
  }
  return {0.0f, 1.0f, 0.0f};
}

// Drops and flakes are not lit by the scene: in the dark they are drawn dimmer, as if they were.
void fall(SceneKit& kit, GameObject& root, const char* name, Emitter::Kind kind, float night) {
  Emitter& e = kit.object(name, &root).addComponent<Emitter>();
  e.tune(kind);
  const float dim = 1.0f - 0.55f * night;
  e.color = glm::vec4(glm::vec3(e.color) * dim, e.color.a);
  e.endColor = glm::vec4(glm::vec3(e.endColor) * dim, e.endColor.a);
}
}  // namespace

float SkyBuilder::hourOf(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Morning:
      return SkyLight::kMorning;
    case TimeOfDay::Dusk:
      return SkyLight::kDusk;
    case TimeOfDay::Night:
      return SkyLight::kNight;
    case TimeOfDay::Day:
      break;
  }
  return SkyLight::kDay;
}

void SkyBuilder::level(SceneKit& kit, GameObject& root, const LevelSky& sky) {
  if (sky.time == TimeOfDay::Day && sky.weather == Weather::Clear) return;
  Atmosphere& air = copyOfScene(kit, root);
  if (sky.time != TimeOfDay::Day) SkyLight::light(air, hourOf(sky.time), air.sky);
  weather(kit, root, air, sky.weather);
  if (sky.grip() < 1.0f)
    kit.object("WeatherGrip", &root).addComponent<WeatherGrip>().share = sky.grip();
}

void SkyBuilder::openWorld(SceneKit& kit, GameObject& pickUps) {
  GameObject& o = kit.object("DayCycle", &pickUps);
  const Atmosphere& air = copyOfScene(kit, o);
  DayCycle& day = o.addComponent<DayCycle>();
  day.daySky = air.sky;
  day.hour = kOpenWorldStart;
  day.minutesADay = kOpenWorldDay;
}

// A fresh Atmosphere made like the scene's, which it then takes over from.
Atmosphere& SkyBuilder::copyOfScene(SceneKit& kit, GameObject& o) {
  Atmosphere& air = o.addComponent<Atmosphere>();
  GameObject* scene = kit.world().find("Atmosphere");
  if (const Atmosphere* base = scene ? scene->getComponent<Atmosphere>() : nullptr) {
    air.sky = base->sky;
    air.fogDensity = base->fogDensity;
  }
  return air;
}

// The grey is the sky's own brightness, so a rainy night stays dark.
void SkyBuilder::weather(SceneKit& kit, GameObject& root, Atmosphere& air, Weather weather) {
  if (weather == Weather::Clear) return;
  const Overcast o = overcastOf(weather);
  const float bright = glm::dot(air.sky, glm::vec3(0.3f, 0.59f, 0.11f));
  air.sky = glm::mix(air.sky, glm::vec3(std::min(1.0f, 1.1f * bright)), o.grey);
  air.sunLight *= o.sun;
  air.fogDensity = std::max(air.fogDensity, 1.98f / o.fogEnd);
  if (weather == Weather::Rain) fall(kit, root, "Rain", Emitter::Kind::Rain, air.night);
  if (weather == Weather::Snow) fall(kit, root, "Snowfall", Emitter::Kind::Snowfall, air.night);
}

}  // namespace fb

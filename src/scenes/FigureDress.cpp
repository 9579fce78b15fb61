#include "scenes/FigureDress.h"

#include "poses/PersonPose.h"
#include "scenes/ObjectModels.h"
#include "scenes/SceneKit.h"

namespace fb {

namespace {
// Linear RGB: shirts and coats of a street, brights and darks.
constexpr glm::vec4 kClothes[] = {
    {0.75f, 0.12f, 0.1f, 1.0f},  {0.1f, 0.25f, 0.7f, 1.0f}, {0.9f, 0.6f, 0.05f, 1.0f},
    {0.12f, 0.45f, 0.15f, 1.0f}, {0.55f, 0.2f, 0.6f, 1.0f}, {0.85f, 0.85f, 0.8f, 1.0f},
    {0.08f, 0.08f, 0.1f, 1.0f},  {0.1f, 0.55f, 0.6f, 1.0f}, {0.9f, 0.35f, 0.45f, 1.0f},
};
constexpr std::size_t kColours = sizeof(kClothes) / sizeof(kClothes[0]);
}  // namespace

PersonPose& FigureDress::dress(GameObject& figure, std::uint32_t seed, const std::string& model,
                               bool seated) {
  // A uniform stays as it was made; a passer-by's white shirt takes a colour of the street.
  const bool uniform = model != ObjectModels::of("Person");
  SceneKit::model(figure, model, uniform ? glm::vec4(1.0f) : kClothes[seed % kColours]);
  PersonPose& pose = figure.addComponent<PersonPose>();
  pose.seated = seated;
  return pose;
}

// FNV-1a: the same on every platform, unlike std::hash.
std::uint32_t FigureDress::seedOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace fb

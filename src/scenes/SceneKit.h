#pragma once

#include <string>

#include "content/Placement.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "look/Look.h"
#include "physics/Collider.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace fb {

/// Small helpers the scene builders share: objects, texts, buttons, images, markers and trigger
/// volumes, each named as the game code and the scripts look them up.
class SceneKit {
 public:
  explicit SceneKit(World& world) : world_(world) {}

  GameObject& object(const std::string& name, GameObject* parent = nullptr, bool active = true);
  GameObject& placed(const std::string& name, GameObject* parent, const Placement& at,
                     bool active = true);
  Text& text(const std::string& name, GameObject* parent, const std::string& content);
  /// Its click plays ButtonClick through the driving scene's sound controller, or the main
  /// menu's when `gameplayClick` is false.
  Button& button(const std::string& name, GameObject* parent, const std::string& caption = "",
                 bool gameplayClick = true);
  /// Makes a click on `o` play ButtonClick, as `button` does, for a button built by hand.
  static void clickSound(GameObject& o, bool gameplayClick);
  Image& image(const std::string& name, GameObject* parent, const std::string& sprite);
  /// An object at a point of its parent (parent-local metres), facing the parent's way.
  GameObject& local(const std::string& name, GameObject& parent, const glm::vec3& at,
                    bool active = true);
  /// A solid body of `size` metres (width, height, length): a collider, not a trigger.
  GameObject& solid(const std::string& name, GameObject* parent, const Placement& at,
                    const glm::vec3& size);
  /// Makes a press of `button` hide `target`, for panels no game operation hides.
  static void closesOnClick(Button& button, GameObject& target);
  /// An inactive panel: shown by activating it.
  GameObject& panel(const std::string& name, GameObject* parent);
  /// A trigger volume tagged `tag`, shaped for what it marks; scripts enter it by its name.
  Collider& volume(const std::string& name, GameObject* parent, const std::string& tag,
                   const Placement& at);

  /// Places a UI object on the 1280x720 reference screen: `at` reference pixels from the point
  /// `anchor` of its parent (0,0 top left to 1,1), its own point `anchor` on it, `size` big.
  static RectLayout& layout(GameObject& o, glm::vec2 anchor, glm::vec2 at, glm::vec2 size);
  /// Gives the object a look for the window's renderer.
  static Look& look(GameObject& o, Look::Shape shape, const glm::vec4& color,
                    const glm::vec3& size = glm::vec3(1.0f));
  /// Dresses the object in a model of `data/models/` (see `ObjectModels`), its ground origin at
  /// `offset` in the object's axes, its `livery` tinted `color` (white leaves it as made).
  static Look& model(GameObject& o, const std::string& name,
                     const glm::vec4& color = glm::vec4(1.0f), const glm::vec3& offset = {});
  /// Puts out the glow of the model's `lamp` material (lit windows, street lamps): the worlds are
  /// all played by day.
  static void daylight(GameObject& o);
  /// A child at `at` metres from its parent's point (in the parent's axes), with the parent's
  /// scale undone: a model on a solid that is scaled to its size stays as it was made.
  GameObject& unscaled(const std::string& name, GameObject& parent, const glm::vec3& at);
  /// `#rrggbb` as a colour; a broken one is grey.
  static glm::vec4 color(const std::string& hex);

  World& world() { return world_; }

 private:
  World& world_;
};

}  // namespace fb

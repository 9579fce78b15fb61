#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "scenes/LevelCatalog.h"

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
  Button& button(const std::string& name, GameObject* parent, const std::string& caption = "");
  Image& image(const std::string& name, GameObject* parent, const std::string& sprite);
  /// An inactive panel: shown by activating it.
  GameObject& panel(const std::string& name, GameObject* parent);
  /// A trigger volume tagged `tag`.
  Collider& volume(const std::string& name, GameObject* parent, const std::string& tag,
                   const glm::vec3& position);

  World& world() { return world_; }

 private:
  World& world_;
};

}  // namespace fb

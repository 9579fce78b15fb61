#include "scenes/SceneKit.h"

namespace fb {

GameObject& SceneKit::object(const std::string& name, GameObject* parent, bool active) {
  GameObject& o = world_.create(name, parent);
  if (!active) o.setActive(false);
  return o;
}

GameObject& SceneKit::placed(const std::string& name, GameObject* parent, const Placement& at,
                             bool active) {
  GameObject& o = object(name, parent, active);
  o.transform().setPositionAndRotation(at.position, yawRotation(at.yaw));
  return o;
}

Text& SceneKit::text(const std::string& name, GameObject* parent, const std::string& content) {
  Text& t = object(name, parent).addComponent<Text>();
  t.text = content;
  return t;
}

Button& SceneKit::button(const std::string& name, GameObject* parent, const std::string& caption) {
  GameObject& o = object(name, parent);
  o.addComponent<Image>().sprite = name;
  if (!caption.empty()) text("Caption", &o, caption);
  return o.addComponent<Button>();
}

Image& SceneKit::image(const std::string& name, GameObject* parent, const std::string& sprite) {
  Image& i = object(name, parent).addComponent<Image>();
  i.sprite = sprite;
  return i;
}

GameObject& SceneKit::panel(const std::string& name, GameObject* parent) {
  return object(name, parent, false);
}

Collider& SceneKit::volume(const std::string& name, GameObject* parent, const std::string& tag,
                           const glm::vec3& position) {
  GameObject& o = object(name, parent);
  o.setTag(tag);
  o.transform().setPosition(position);
  Collider& c = o.addComponent<Collider>();
  c.isTrigger = true;
  return c;
}

}  // namespace fb

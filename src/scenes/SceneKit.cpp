#include "scenes/SceneKit.h"

#include "audio/ButtonSound.h"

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

Button& SceneKit::button(const std::string& name, GameObject* parent, const std::string& caption,
                         bool gameplayClick) {
  GameObject& o = object(name, parent);
  o.addComponent<Image>().sprite = name;
  if (!caption.empty()) text("Caption", &o, caption);
  Button& button = o.addComponent<Button>();
  ButtonSound& click = o.addComponent<ButtonSound>();
  click.Type = AudioLibrary::ButtonClick;
  click.Gameplay = gameplayClick;
  return button;
}

Image& SceneKit::image(const std::string& name, GameObject* parent, const std::string& sprite) {
  Image& i = object(name, parent).addComponent<Image>();
  i.sprite = sprite;
  return i;
}

GameObject& SceneKit::local(const std::string& name, GameObject& parent, const glm::vec3& at,
                            bool active) {
  GameObject& o = object(name, &parent, active);
  o.transform().setLocalPosition(at);
  return o;
}

// The engine's colliders have no shape of their own: the body's scale gives its size.
GameObject& SceneKit::solid(const std::string& name, GameObject* parent, const Placement& at,
                            const glm::vec3& size) {
  GameObject& o = placed(name, parent, at);
  o.transform().setLocalScale(size);
  o.addComponent<Collider>();
  return o;
}

void SceneKit::closesOnClick(Button& button, GameObject& target) {
  Ref<GameObject> closed(&target);
  button.onClick.add([closed] {
    if (GameObject* o = closed.get()) o->setActive(false);
  });
}

GameObject& SceneKit::panel(const std::string& name, GameObject* parent) {
  return object(name, parent, false);
}

Collider& SceneKit::volume(const std::string& name, GameObject* parent, const std::string& tag,
                           const Placement& at) {
  GameObject& o = placed(name, parent, at);
  o.setTag(tag);
  Collider& c = o.addComponent<Collider>();
  c.isTrigger = true;
  return c;
}

}  // namespace fb

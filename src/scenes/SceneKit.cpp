/*
 * Turns the builders' short requests into objects of the world. The creating helpers all go
 * through `object`, which makes the named object under its parent, and then place it or add
 * components. A trigger volume finds its box and its tint in two tables searched by its tag. The
 * layout, look and model helpers reuse a component the object already has, so a later call
 * overwrites the fields it sets and leaves the rest, which makes the order of those calls matter.
 */
#include "scenes/SceneKit.h"

#include <cstdio>
#include <string_view>

#include "audio/ButtonSound.h"
#include "look/ModelPose.h"

namespace fb {

namespace {
struct VolumeShape {
  std::string_view tag;
  glm::vec3 size;  // width, height, length, standing on the volume's point
};

// How the window tints each kind of volume, see-through: stops green, money gold, danger red. A
// toll plaza has none: its barrier, down across the lane, shows where the bus must stop.
struct VolumeTint {
  std::string_view tag;
  glm::vec4 color;
};
// The fourth number is the opacity: about a third for areas on the road, so the ground shows
// through, and 0.8 for the two pick-ups.
constexpr VolumeTint kVolumeTints[] = {
    {"ParkBus", {0.2f, 0.9f, 0.3f, 0.35f}},       {"ServiceShopPark", {0.2f, 0.6f, 1.0f, 0.35f}},
    {"RepairTrigger", {1.0f, 0.5f, 0.1f, 0.35f}}, {"CheckPoint", {0.9f, 0.9f, 1.0f, 0.35f}},
    {"Inspection", {0.3f, 0.3f, 1.0f, 0.35f}},    {"Moveable", {0.7f, 0.7f, 0.7f, 0.35f}},
    {"CrashFromHill", {1.0f, 0.15f, 0.1f, 0.3f}}, {"Coin", {1.0f, 0.8f, 0.1f, 0.8f}},
    {"Diamond", {0.2f, 0.95f, 1.0f, 0.8f}},
};

// Tall enough to reach the bus body above its wheels, which are rays and enter nothing.
constexpr VolumeShape kVolumeShapes[] = {
    {"ParkBus", {3.5f, 4.0f, 2.0f}},
    {"TollPlaza", {7.0f, 4.0f, 1.5f}},
    {"ServiceShopPark", {4.0f, 4.0f, 3.0f}},
    {"RepairTrigger", {4.0f, 4.0f, 3.0f}},
    {"CheckPoint", {7.0f, 5.0f, 1.0f}},
    {"Inspection", {7.0f, 4.0f, 1.5f}},
    {"Moveable", {7.0f, 4.0f, 1.5f}},
    {"CrashFromHill", {8.0f, 4.0f, 8.0f}},
    {"Coin", {1.5f, 2.5f, 1.5f}},
    {"Diamond", {1.5f, 2.5f, 1.5f}},
};

void shapeVolume(Collider& c, std::string_view tag) {
  c.size = glm::vec3(2.0f);
  for (const VolumeShape& shape : kVolumeShapes) {
    if (shape.tag == tag) c.size = shape.size;
  }
  // Pick-ups float above the road: their volume hangs round them.
  bool floating = tag == "Coin" || tag == "Diamond";
  // A volume on the ground is raised by half its height so that its base lies on the object's
  // point: "ParkBus", 4 m tall, is centred 2 m up and spans 0 to 4. A coin's 2.5 m box is centred
  // 0.25 m up and so spans -1 to 1.5.
  c.center = glm::vec3(0.0f, floating ? 0.25f : 0.5f * c.size.y, 0.0f);
}
}  // namespace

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
  // The button's name is also its sprite's, so renaming a button changes its picture too.
  o.addComponent<Image>().sprite = name;
  if (!caption.empty()) text("Caption", &o, caption);
  Button& button = o.addComponent<Button>();
  clickSound(o, gameplayClick);
  return button;
}

// Does not look for a ButtonSound already there. `button` has called this for its own objects, so
// only hand-built ones need it.
void SceneKit::clickSound(GameObject& o, bool gameplayClick) {
  ButtonSound& click = o.addComponent<ButtonSound>();
  click.Type = AudioLibrary::ButtonClick;
  click.Gameplay = gameplayClick;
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

// A unit box scaled to the size, so whatever draws the object draws it at its size too.
GameObject& SceneKit::solid(const std::string& name, GameObject* parent, const Placement& at,
                            const glm::vec3& size) {
  GameObject& o = placed(name, parent, at);
  // The size sits in the scale and not in the collider, so children inherit it. Hang them through
  // `unscaled` if they must keep their own proportions.
  o.transform().setLocalScale(size);
  o.addComponent<Collider>();
  return o;
}

void SceneKit::closesOnClick(Button& button, GameObject& target) {
  // The handler runs long after this call, so it keeps a Ref and asks it at each click. When that
  // gives null, the click does nothing.
  Ref<GameObject> closed(&target);
  button.onClick.add([closed] {
    if (GameObject* o = closed.get()) o->setActive(false);
  });
}

GameObject& SceneKit::panel(const std::string& name, GameObject* parent) {
  return object(name, parent, false);
}

// Both lookups go by `tag`, compared whole, and not by `name`: a volume named "Coin2" must be
// tagged "Coin". A tag without a row gets a 2 m cube, or no tint.
Collider& SceneKit::volume(const std::string& name, GameObject* parent, const std::string& tag,
                           const Placement& at) {
  GameObject& o = placed(name, parent, at);
  o.setTag(tag);
  Collider& c = o.addComponent<Collider>();
  c.isTrigger = true;
  shapeVolume(c, tag);
  for (const VolumeTint& tint : kVolumeTints) {
    if (tint.tag == tag) look(o, Look::Shape::Colliders, tint.color);
  }
  return c;
}

RectLayout& SceneKit::layout(GameObject& o, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  RectLayout* l = o.getComponent<RectLayout>();
  if (!l) l = &o.addComponent<RectLayout>();
  l->anchor = anchor;
  // The pivot follows the anchor, so offsets point inwards from the chosen edge: anchor (1, 1)
  // with `at` (-20, -10) puts the element's bottom right corner 20 pixels left of the parent's and
  // 10 above it.
  l->pivot = anchor;
  l->position = at;
  l->size = size;
  return *l;
}

// Leaves `model` and `offset` alone, so a model set earlier stays, but its tint and size are
// replaced.
Look& SceneKit::look(GameObject& o, Look::Shape shape, const glm::vec4& color,
                     const glm::vec3& size) {
  Look* l = o.getComponent<Look>();
  if (!l) l = &o.addComponent<Look>();
  l->shape = shape;
  l->color = color;
  l->size = size;
  return *l;
}

Look& SceneKit::model(GameObject& o, const std::string& name, const glm::vec4& color,
                      const glm::vec3& offset) {
  Look* l = o.getComponent<Look>();
  if (!l) l = &o.addComponent<Look>();
  l->model = name;
  l->color = color;
  // Drops a size given by an earlier `look`. For a scaled model, call `look` with the scale and
  // then set its `model` field, as SceneryLooks does.
  l->size = glm::vec3(1.0f);
  l->offset = offset;
  return *l;
}

void SceneKit::daylight(GameObject& o) {
  ModelPose* pose = o.getComponent<ModelPose>();
  if (!pose) pose = &o.addComponent<ModelPose>();
  pose->light("lamp", false);
}

GameObject& SceneKit::unscaled(const std::string& name, GameObject& parent, const glm::vec3& at) {
  const glm::vec3 scale = parent.transform().lossyScale();
  // On a solid of 4 x 2 x 8 m, the point (0, 2, 4) becomes the local (0, 1, 0.5) and the child's
  // scale (0.25, 0.5, 0.125). No part of the parent's scale may be zero.
  GameObject& o = local(name, parent, at / scale);
  o.transform().setLocalScale(1.0f / scale);
  return o;
}

glm::vec4 SceneKit::color(const std::string& hex) {
  unsigned rgb = 0;
  // Exactly seven characters with the leading # are needed, so a short form such as "#fff" gives
  // the grey.
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%6x", &rgb) != 1) {
    return {0.6f, 0.6f, 0.6f, 1.0f};
  }
  // For "#ff8000" the shifts 16, 8 and 0 give 255, 128 and 0, that is 1.0, about 0.5 and 0.0.
  auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffu) / 255.0f; };
  return {part(16), part(8), part(0), 1.0f};
}

}  // namespace fb

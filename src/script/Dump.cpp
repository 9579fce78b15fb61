/*
 * Writes the game's state as lines of text: a leading word for the kind, then names and fields.
 * Numbers go through number(), so they have three decimals and no negative zero, and equal states
 * give equal text. Larger lines are put together from the smaller helpers: placement() serves both
 * objects and buses, and ui() adds fields only for the components an object has. The functions
 * only read what they are given.
 */
#include "script/Dump.h"

#include <cstdio>

#include "ads/AdManager.h"
#include "engine/GameObject.h"
#include "physics/RigidBody.h"
#include "sdk/java/JavaHost.h"
#include "store/PrefStore.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace fb {

namespace {
constexpr double kKmhPerMetrePerSecond = 3.6;

const char* flag(bool value) {
  return value ? "1" : "0";
}

// A heading a hair below 360 would print as 360.000; it is the same heading as 0.
double heading(float degrees) {
  // What is left is a tiny negative, such as -0.0003 for 359.9997, which number() prints as 0.000.
  return degrees >= 359.9995f ? degrees - 360.0f : degrees;
}
}  // namespace

std::string Dump::number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string out(text);
  // A small negative such as -0.0002 rounds to "-0.000"; dropping the sign makes it read the same
  // as zero.
  return out == "-0.000" ? "0.000" : out;
}

std::string Dump::vector(const glm::vec3& v) {
  return number(v.x) + "," + number(v.y) + "," + number(v.z);
}

std::string Dump::placement(const GameObject& object) {
  return std::string(" active=") + flag(object.activeInHierarchy()) +
         " pos=" + vector(object.transform().position());
}

std::string Dump::object(const GameObject& object) {
  return "object " + object.name() + placement(object) +
         " scale=" + vector(object.transform().localScale()) + ui(object);
}

std::string Dump::ui(const GameObject& object) {
  std::string out;
  if (const Text* text = object.getComponent<Text>()) out += " text=" + quoted(text->text);
  const Image* image = object.getComponent<Image>();
  if (image) out += " fill=" + number(image->fillAmount());
  if (image && !image->sprite.empty()) out += " sprite=" + image->sprite;
  const Button* button = object.getComponent<Button>();
  const CanvasGroup* group = object.getComponent<CanvasGroup>();
  if (button) out += std::string(" interactable=") + flag(button->interactable);
  // A button's own flag takes precedence over the group's, so the field appears once at most; the
  // group's alpha is written either way.
  if (group && !button) out += std::string(" interactable=") + flag(group->interactable);
  if (group) out += " alpha=" + number(group->alpha);
  return out;
}

std::string Dump::bus(int index, const GameObject& bus) {
  std::string out = "bus " + std::to_string(index) + " " + bus.name() + placement(bus) +
                    " yaw=" + number(heading(bus.transform().yawDegrees())) +
                    " scale=" + vector(bus.transform().localScale());
  // Without a body the three fields are left out rather than written as zeros. The speed is the
  // full length of the velocity, vertical part included, in km/h: 10 m/s prints as 36.000.
  if (const RigidBody* body = bus.getComponent<RigidBody>()) {
    out += std::string(" kinematic=") + flag(body->isKinematic) + " drag=" + number(body->drag) +
           " speed=" + number(glm::length(body->velocity) * kKmhPerMetrePerSecond);
  }
  return out;
}

std::vector<std::string> Dump::prefs(const PrefStore& store) {
  std::vector<std::string> lines;
  for (const PrefStore::Entry& e : store.entries()) {
    std::string line = "pref " + e.key;
    // The value holds one type at a time, so at most one of these tests adds to the line. A string
    // is written as stored, without the quotes and escapes of quoted().
    if (const auto* i = std::get_if<std::int32_t>(&e.value)) line += " int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&e.value)) line += " float " + number(*f);
    if (const auto* s = std::get_if<std::string>(&e.value)) line += " string " + *s;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Dump::status(GameStatus status) {
  return std::string("status ") + toString(status);
}

std::string Dump::traffic(int vehicles) {
  return "traffic vehicles=" + std::to_string(vehicles);
}

std::string Dump::sound(std::string_view name, double time) {
  return "sound " + std::string(name) + " t=" + number(time);
}

std::vector<std::string> Dump::panels(const std::vector<Ref<GameObject>>& list,
                                      const std::vector<Ref<GameObject>>& stack) {
  std::vector<std::string> lines;
  for (const Ref<GameObject>& open : stack) {
    // Looks for the open panel's place in `list`; running off the end means it is not there, and
    // the line shows "-" instead of a number. The stack's order is kept, so the lines run from its
    // first entry to its last.
    std::size_t index = 0;
    while (index < list.size() && !(list[index] == open)) ++index;
    std::string name = open ? open->name() : "<destroyed>";
    lines.push_back("panel " + (index < list.size() ? std::to_string(index) : "-") + " " + name);
  }
  for (const Ref<GameObject>& p : list) {
    // Tests the panel's own switch, not its parents', so a panel under an inactive parent is still
    // listed.
    if (p && p->activeSelf()) lines.push_back("visible " + p->name());
  }
  return lines;
}

std::string Dump::quality(int level, Korvane::Quality::MemoryState state) {
  return "quality " + std::to_string(level) + " memory " + std::string(toString(state));
}

std::string Dump::bridge(const JavaCallRecord::Call& call) {
  std::string line = "bridge " + call.method;
  for (const JavaValue& arg : call.args) line += " " + javaArgument(arg);
  return line;
}

std::string Dump::javaArgument(const JavaValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* l = std::get_if<std::int64_t>(&value)) return std::to_string(*l);
  if (const auto* f = std::get_if<float>(&value)) return number(*f);
  if (const auto* d = std::get_if<double>(&value)) return number(*d);
  if (const auto* s = std::get_if<std::string>(&value)) {
    // Bare words stay bare, but an empty string or one with spaces, quotes or backslashes is
    // quoted, so each argument still reads as one field: `ok` stays ok, while `two words` becomes
    // "two words".
    bool plain = !s->empty() && s->find_first_of(" \t\n\"\\") == std::string::npos;
    return plain ? *s : quoted(*s);
  }
  const auto* object = std::get_if<std::shared_ptr<JavaHost>>(&value);
  // An object prints its label; an empty pointer, or a value that matched none of the tests above,
  // prints null.
  return object && *object ? std::string((*object)->label()) : "null";
}

// Escaped so a text with quotes or line breaks still reads as one field of one line.
std::string Dump::quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Quotes and backslashes get a backslash in front, so a"b is written as "a\"b" and a backslash
    // already in the text cannot be taken for an escape. Apart from line feeds, other control
    // characters pass through unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + "\"";
}

namespace {
std::string banner(const char* name, const AdmobBannerAd* slot) {
  // Both the slot and its view may be absent: the id is then "-", and without a slot each flag is
  // 0, so the line keeps the same fields in every case.
  const BannerView* view = slot ? slot->mBannerAd.get() : nullptr;
  return std::string("banner ") + name + " id=" + (view ? view->unitId() : "-") +
         " loaded=" + flag(slot && slot->mIsBannerLoaded) +
         " showing=" + flag(slot && slot->mIsBannerShowing) +
         " pending=" + flag(slot && slot->isBannerNeedToShow);
}
}  // namespace

std::vector<std::string> Dump::ads(const AdManager& service) {
  std::vector<std::string> lines;
  for (int i = 0; i < AdManager::kSlots; ++i) {
    // The cast relies on the slots being numbered from 0 to kSlots - 1 without gaps.
    auto slot = static_cast<AdManager::Slot>(i);
    lines.push_back(std::string("slot ") + AdManager::slotName(slot) + " " +
                    service.slotState(slot));
  }
  lines.push_back(banner("m_SmartBannerAd", service.smartBanner()));
  lines.push_back(banner("m_RectBannerAd", service.rectBanner()));
  return lines;
}

}  // namespace fb

/*
 * Maps the display buttons to fields of `DisplaySettings` by position. The constructor stores the
 * names in `kSettings` order, and that same index picks the case in `stepped` and `describe`, so
 * the three must stay in step. `caption` writes the present values onto the buttons, while
 * `clicked` returns changed settings and leaves applying them to the caller.
 */
#include "window/DisplayMenu.h"

#include <algorithm>

#include "engine/World.h"
#include "ui/Text.h"

namespace fb {

namespace {
// The choice after `now` in `choices`, the first when `now` is none of them.
template <typename T, std::size_t N>
T after(const std::array<T, N>& choices, const T& now) {
  // `at` moves on only once the value is found, and running off the end wraps round. Among the
  // frame caps, 144 steps to 0, 0 steps to 30, and an unlisted 75 also goes to 30.
  auto at = std::find(choices.begin(), choices.end(), now);
  if (at == choices.end() || ++at == choices.end()) return choices.front();
  return *at;
}

const char* onOff(bool on) {
  return on ? "On" : "Off";
}
}  // namespace

DisplayMenu::DisplayMenu(const std::string& prefix) {
  for (std::size_t i = 0; i < kSettings.size(); ++i) names_[i] = prefix + kSettings[i];
}

void DisplayMenu::caption(World& world, const DisplaySettings& now) const {
  // The menu's settings hold them all or none: one look-up tells which.
  if (!world.find(names_[0])) return;
  // A missing button, caption child or `Text` skips that setting alone; the others are still
  // written.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    GameObject* button = world.find(names_[i]);
    GameObject* caption = button ? button->find("Caption") : nullptr;
    Text* text = caption ? caption->getComponent<Text>() : nullptr;
    if (text) text->text = describe(i, now);
  }
}

std::optional<DisplaySettings> DisplayMenu::clicked(const GameObject& button,
                                                    const DisplaySettings& now) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (button.name() == names_[i]) return stepped(i, now);
  }
  return std::nullopt;
}

// `now` is taken by value, so the caller's settings stay as they were and only one field differs
// in the result.
DisplaySettings DisplayMenu::stepped(std::size_t setting, DisplaySettings now) {
  switch (setting) {
    case 0:
      now.size = after(DisplaySettings::kSizes, now.size);
      break;
    case 1:
      now.fullscreen = !now.fullscreen;
      break;
    case 2:
      now.vsync = !now.vsync;
      break;
    default:
      now.frameCap = after(DisplaySettings::kFrameCaps, now.frameCap);
  }
  return now;
}

std::string DisplayMenu::describe(std::size_t setting, const DisplaySettings& now) {
  switch (setting) {
    case 0:
      return "Window: " + DisplaySettings::sizeText(now.size);
    case 1:
      return std::string("Full screen: ") + onOff(now.fullscreen);
    case 2:
      return std::string("Vsync: ") + onOff(now.vsync);
    default:
      return "Frame cap: " + DisplaySettings::frameCapText(now.frameCap);
  }
}

}  // namespace fb

#pragma once

#include <glm/glm.hpp>

namespace fb::hud {

// The driving HUD's own widgets: their places on the 1280x720 reference screen (hung from an
// anchor of the window as the scenes' layouts are: `anchor` (0,0) top left to (1,1) bottom
// right, the same point of the widget's own box on it, `at` an offset from it), their colours
// (0xAABBGGRR, as Dear ImGui packs them) and their sizes, in one table.

struct Place {
  glm::vec2 anchor;
  glm::vec2 at;
  glm::vec2 size;
};

// Right of the screen under the control button, clear of the pedals; left under the texts.
inline constexpr Place kMinimap{{1.0f, 0.0f}, {-30.0f, 168.0f}, {200.0f, 200.0f}};
inline constexpr Place kSpeed{{1.0f, 0.0f}, {-30.0f, 378.0f}, {200.0f, 82.0f}};
inline constexpr Place kNextStop{{0.0f, 0.0f}, {30.0f, 204.0f}, {330.0f, 84.0f}};

// Colours.
inline constexpr unsigned kCard = 0xC0201810u;  // a dark see-through card
inline constexpr unsigned kCardEdge = 0x60FFFFFFu;
inline constexpr unsigned kText = 0xFFFFFFFFu;
inline constexpr unsigned kDimText = 0xFFD8D0C8u;
inline constexpr unsigned kAccent = 0xFF40C8FFu;  // amber: the route, the arrow
inline constexpr unsigned kTarget = 0xFF5AE640u;  // green, as the stop's beacon
inline constexpr unsigned kStop = 0xFFF0F0F0u;    // the level's other stops on the map
inline constexpr unsigned kRoad = 0xFFB4AAA0u;
inline constexpr unsigned kMapGround = 0xE8302820u;
inline constexpr unsigned kBus = 0xFF30C2F2u;  // the bus's yellow
inline constexpr unsigned kOutline = 0xFF000000u;
inline constexpr unsigned kCoin = 0xFF20C0F8u;
inline constexpr unsigned kCoinEdge = 0xFF1070B0u;
inline constexpr unsigned kGlyph = 0xF0FFFFFFu;  // what a control is drawn as
inline constexpr unsigned kGlyphShade = 0x80000000u;
inline constexpr unsigned kHint = 0xE0FFFFFFu;  // a control's key and pad button

// Sizes, in reference pixels.
inline constexpr float kRounding = 14.0f;
inline constexpr float kEdge = 2.0f;
inline constexpr float kBarRounding = 4.0f;
inline constexpr float kPad = 10.0f;
inline constexpr float kBigText = 44.0f;
inline constexpr float kText1 = 26.0f;
inline constexpr float kSmallText = 20.0f;
inline constexpr float kHintText = 18.0f;
inline constexpr float kRoadWidth = 8.0f;
inline constexpr float kRouteWidth = 3.5f;
inline constexpr float kGlyphLine = 6.0f;
// The minimap's marks: the target, the other stops, the bus (half its length).
inline constexpr float kTargetDot = 8.0f;
inline constexpr float kStopDot = 5.0f;
inline constexpr float kBusMark = 11.0f;

}  // namespace fb::hud

#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/AdPosition.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdSize.h"
#include "window/UiNode.h"
#include "window/UiRecord.h"

struct ImDrawList;

namespace fb {

class AdsSdk;
class BannerView;
class UiPainter;

/// The ads SDK's part of the window, drawn over the game's UI: every banner on the screen at its
/// view's place with its creative, and over everything the full-screen ad with its creative,
/// the viewing time left and a close button that closes it as a viewer does. While a
/// full-screen ad is up it takes every press, as a real one does; a click on a banner is a tap
/// on it.
class AdOverlay {
 public:
  /// One thing drawn: `AdScreen` (the backdrop), `AdCreative`, `AdCountdown`, `AdClose` or
  /// `AdBanner`.
  struct Piece {
    std::string name;
    std::string text;
    UiRect rect;
    std::weak_ptr<BannerView> banner;  // an `AdBanner`'s view
  };

  /// Density-independent pixels to reference pixels: one each, the least a banner covers of the
  /// game on any phone.
  static constexpr float kReferencePerDp = 1.0f;

  /// Lays out what the SDK shows at game time `now` on a window of `screen` pixels.
  void layout(const AdsSdk& sdk, double now, glm::vec2 screen);
  const std::vector<Piece>& pieces() const { return pieces_; }
  /// Where the banners on the screen are: space the UI keeps clear.
  const std::vector<UiRect>& banners() const { return banners_; }
  /// A full-screen ad is up: nothing beneath hears the pointer.
  bool covers() const { return covers_; }

  /// Whether a press at `at` would go to the ads rather than the game's UI.
  bool takes(glm::vec2 at) const { return covers_ || hit(at); }

  /// The pointer went down at `at`: true when the ads took it.
  bool press(glm::vec2 at);
  /// The pointer went up at `at`: true when the ads took it. A press and release on the close
  /// button closes the ad, on a banner taps it.
  bool release(AdsSdk& sdk, glm::vec2 at);

  /// Draws the ads over the UI and records them in `out` after its first `used` records (which
  /// it counts on), where the UI's controls they take the presses of are marked as taking no
  /// clicks.
  void paint(const UiPainter& painter, ImDrawList& draw, std::vector<UiRecord>& out,
             std::size_t& used) const;

  static UiRect closeButton(glm::vec2 screen);
  static UiRect bannerRect(AdSize size, AdPosition position, glm::vec2 screen);
  /// What the countdown says at game time `now`: the whole seconds left, rounded up.
  static std::string countdown(const AdScreen::Shown& shown, double now);

 private:
  const Piece* hit(glm::vec2 at) const;
  static UiRect paintPiece(const UiPainter& painter, ImDrawList& draw, const Piece& p);
  void fullScreen(const AdScreen::Shown& shown, double now, glm::vec2 screen);
  /// The frame's next piece.
  void put(std::string_view name, std::string_view text, const UiRect& rect,
           const std::shared_ptr<BannerView>& banner = {});

  std::vector<Piece> pieces_;
  std::size_t used_ = 0;                            // pieces written this frame
  std::vector<std::shared_ptr<BannerView>> shown_;  // the SDK's banners, asked each frame
  std::vector<UiRect> banners_;
  bool covers_ = false;
  std::string pressed_;                  // the piece the pointer went down on
  std::weak_ptr<BannerView> pressedOn_;  // and its banner
};

}  // namespace fb

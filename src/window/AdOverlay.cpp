/*
 * Turns the ads SDK's state into a flat list of named rectangles, which painting and pointer
 * handling then share. layout() rebuilds that list, the banner areas and the covering flag, and
 * has to run before the others can reflect a change in the SDK. List order is stacking order:
 * paint() walks it forwards and hit() backwards. A click spans two calls, press() remembering what
 * it landed on and release() acting only if the pointer is still on the same thing.
 */
#include "window/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/BannerView.h"
#include "window/UiLayout.h"
#include "window/UiPainter.h"

namespace fb {

namespace {
constexpr glm::vec2 kCloseSize{64.0f, 64.0f};
constexpr float kMargin = 24.0f;

bool rewarded(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

ImVec2 v(glm::vec2 p) {
  return ImVec2(p.x, p.y);
}
}  // namespace

// At scale 1 on a screen 1920 wide, the left edge is 1920 - 64 - 24 = 1832 and the top is 24.
UiRect AdOverlay::closeButton(glm::vec2 screen) {
  float scale = UiLayout::scaleFor(screen);
  glm::vec2 size = kCloseSize * scale;
  return UiRect{{screen.x - size.x - kMargin * scale, kMargin * scale}, size};
}

// A view is centred on its edge or sits in its corner, as the SDK places it on a phone.
UiRect AdOverlay::bannerRect(AdSize size, AdPosition position, glm::vec2 screen) {
  glm::vec2 px = glm::vec2(static_cast<float>(size.width), static_cast<float>(size.height)) *
                 kReferencePerDp * UiLayout::scaleFor(screen);
  // The room left over on each axis. It stops at zero, so a banner larger than the screen starts
  // at the left or top edge and runs off the far side.
  glm::vec2 free = glm::max(screen - px, glm::vec2(0.0f));
  // Starts centred on both axes, so Top and Bottom change only y. A 320 x 50 banner at scale 1 on
  // 1920 x 1080 leaves 1600 x 1030 free, and Bottom puts it at (800, 1030).
  glm::vec2 at(0.5f * free.x, 0.5f * free.y);
  switch (position) {
    case AdPosition::Top:
      at.y = 0.0f;
      break;
    case AdPosition::Bottom:
      at.y = free.y;
      break;
    case AdPosition::TopLeft:
      at = {0.0f, 0.0f};
      break;
    case AdPosition::TopRight:
      at = {free.x, 0.0f};
      break;
    case AdPosition::BottomLeft:
      at = {0.0f, free.y};
      break;
    case AdPosition::BottomRight:
      at = free;
      break;
    case AdPosition::Center:
      break;
  }
  return UiRect{at, px};
}

std::string AdOverlay::countdown(const AdScreen::Shown& shown, double now) {
  // An ad of length 5 opened at 10 has 2.5 left at 12.5, which reads as 3 s; past the end the
  // clamp holds it at zero.
  double left = std::max(0.0, shown.length - (now - shown.openedAt));
  // A hair of float error must not show a second that is already over.
  int seconds = static_cast<int>(std::ceil(left - 1e-6));
  if (rewarded(shown.format)) {
    return seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
  }
  return seconds > 0 ? "Ad ends in " + std::to_string(seconds) + " s" : "Ad over";
}

// Each frame's pieces are written over the last frame's, their strings keeping their room.
void AdOverlay::layout(const AdsSdk& sdk, double now, glm::vec2 screen) {
  used_ = 0;
  banners_.clear();
  sdk.bannersOnScreen(shown_);
  for (const std::shared_ptr<BannerView>& view : shown_) {
    put("AdBanner", view->creative(), bannerRect(view->size(), view->position(), screen), view);
    // Reads back the piece put() has just written, so it must directly follow that call.
    banners_.push_back(pieces_[used_ - 1].rect);
  }
  shown_.clear();  // holds no banner past the frame
  const std::optional<AdScreen::Shown>& shown = sdk.screen().shown();
  covers_ = shown.has_value();
  if (shown) fullScreen(*shown, now, screen);
  // Drops pieces left from a longer previous frame. Until this line the list may still hold stale
  // ones beyond the count.
  pieces_.resize(used_);
}

void AdOverlay::put(std::string_view name, std::string_view text, const UiRect& rect,
                    const std::shared_ptr<BannerView>& banner) {
  if (used_ == pieces_.size()) pieces_.emplace_back();
  Piece& p = pieces_[used_++];
  p.name.assign(name);
  p.text.assign(text);
  p.rect = rect;
  p.banner = banner;
}

void AdOverlay::fullScreen(const AdScreen::Shown& shown, double now, glm::vec2 screen) {
  float scale = UiLayout::scaleFor(screen);
  // The backdrop goes in first and the close button last, so the button is painted on top and is
  // the first one hit() meets.
  put("AdScreen", rewarded(shown.format) ? "Rewarded ad" : "Ad", UiRect{{0.0f, 0.0f}, screen});
  glm::vec2 card = glm::vec2(900.0f, 240.0f) * scale;
  // Centred, then raised by 40 to make room for the countdown: at scale 1 on 1920 x 1080 the card
  // sits at (510, 380) and the countdown at (700, 652).
  glm::vec2 cardAt = 0.5f * (screen - card) - glm::vec2(0.0f, 40.0f * scale);
  put("AdCreative", shown.creative, UiRect{cardAt, card});
  glm::vec2 line = glm::vec2(520.0f, 48.0f) * scale;
  glm::vec2 lineAt(0.5f * (screen.x - line.x), cardAt.y + card.y + 32.0f * scale);
  put("AdCountdown", countdown(shown, now), UiRect{lineAt, line});
  put("AdClose", "X", closeButton(screen));
}

const AdOverlay::Piece* AdOverlay::hit(glm::vec2 at) const {
  // Backwards finds the topmost piece first. The backdrop, creative and countdown are passed over,
  // as they do nothing when clicked.
  auto top = std::find_if(pieces_.rbegin(), pieces_.rend(), [at](const Piece& p) {
    return p.rect.contains(at) && (p.name == "AdClose" || p.name == "AdBanner");
  });
  if (top == pieces_.rend()) return nullptr;
  // A banner under a full-screen ad cannot be reached.
  if (covers_ && top->name != "AdClose") return nullptr;
  return &*top;
}

bool AdOverlay::press(glm::vec2 at) {
  const Piece* piece = hit(at);
  // The name and a weak banner reference are kept rather than the piece's address, because
  // layout() may rewrite the list before the pointer comes up.
  pressed_ = piece ? piece->name : std::string();
  pressedOn_ = piece ? piece->banner : std::weak_ptr<BannerView>();
  return covers_ || piece;
}

bool AdOverlay::release(AdsSdk& sdk, glm::vec2 at) {
  std::string pressed = std::move(pressed_);
  // A moved-from string has unspecified contents, so it is cleared explicitly; the next release
  // must not find an old press.
  pressed_.clear();
  std::shared_ptr<BannerView> pressedOn = pressedOn_.lock();
  pressedOn_.reset();
  const Piece* piece = hit(at);
  if (piece && piece->name == pressed) {
    if (pressed == "AdClose") sdk.closeFullScreenAd();
    std::shared_ptr<BannerView> view = piece->banner.lock();
    // All banners share one name, so the view itself is compared too: pressing one banner and
    // releasing on another taps neither, nor does a banner that has since been destroyed.
    if (pressed == "AdBanner" && view && view == pressedOn) sdk.tapBanner(*view);
  }
  // A press that began on the ads still counts as theirs when released elsewhere, so the game's UI
  // does not get half a click.
  return covers_ || piece || !pressed.empty();
}

void AdOverlay::paint(const UiPainter& painter, ImDrawList& draw, std::vector<UiRecord>& out,
                      std::size_t& used) const {
  // Must run before the ads' own records are appended, or the close button would be marked as
  // taking no clicks as well. Only a control's centre is tested, so one partly under a banner
  // stays clickable while its centre is free.
  for (std::size_t i = 0; i < used; ++i) {
    UiRecord& r = out[i];
    if (r.clicks && takes(r.rect.min + 0.5f * r.rect.size)) r.clicks = false;
  }
  for (const Piece& p : pieces_) {
    UiRecord& r = nextRecord(out, used, UiRecord::Kind::Ad, p.name, p.text, p.rect);
    r.drawn = paintPiece(painter, draw, p);
    r.clicks = p.name == "AdClose" || (p.name == "AdBanner" && !covers_);
  }
}

UiRect AdOverlay::paintPiece(const UiPainter& painter, ImDrawList& draw, const Piece& p) {
  const float scale = painter.scale();
  const UiRect& r = p.rect;
  if (p.name == "AdScreen") {
    draw.AddRectFilled(v(r.min), v(r.max()), IM_COL32(10, 12, 20, 245));
    return painter.label(draw, UiRect{{r.min.x, 24.0f * scale}, {r.size.x, 40.0f * scale}}, p.text,
                         26.0f * scale, IM_COL32(200, 200, 210, 255));
  }
  if (p.name == "AdCreative") {
    painter.box(draw, r, painter.theme().colors.button, painter.theme().sizes.cardRadius * scale);
    // Insets 32 on every side, hence 64 off the size: a 900 x 240 card leaves 836 x 176 for the
    // text.
    UiRect inside{r.min + 32.0f * scale, r.size - 64.0f * scale};
    return painter.label(draw, inside, p.text, 56.0f * scale, IM_COL32_WHITE);
  }
  if (p.name == "AdCountdown") {
    return painter.label(draw, r, p.text, 30.0f * scale, IM_COL32(230, 230, 230, 255));
  }
  if (p.name == "AdClose") {
    glm::vec2 centre = r.min + 0.5f * r.size;
    draw.AddCircleFilled(v(centre), 0.5f * r.size.x, IM_COL32(240, 240, 240, 230));
    return painter.label(draw, r, p.text, 36.0f * scale, IM_COL32(20, 20, 20, 255));
  }
  // Banners are what remains here; a new kind of piece needs its own branch above or it is drawn
  // as one.
  draw.AddRectFilled(v(r.min), v(r.max()), painter.theme().colors.card);
  draw.AddRect(v(r.min), v(r.max()), IM_COL32(255, 255, 255, 200), 0.0f, 0, 2.0f * scale);
  // Text follows the banner's height up to a cap: at scale 1, a height of 50 gives 22.5, and from
  // about 72 it stays at 32.
  return painter.label(draw, r, p.text, std::min(0.45f * r.size.y, 32.0f * scale), IM_COL32_WHITE);
}

}  // namespace fb

/*
 * Turns a sprite's name into commands on an ImGui draw list. `draw` picks one of three markers,
 * built from plain shapes, or `picture`, which gets a GL texture id from `texture`. Ids are kept
 * by sprite name, failures as 0, so a file is read once for each name. The draw list only holds
 * the id until the frame is rendered, so the textures must outlive that, and both loading and
 * destruction need their GL context current. `knows` and `draw` have to agree on the names, since
 * `draw` does nothing for others.
 */
#include "window/UiPictures.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "model/ImageDecoder.h"

namespace fb {

namespace {
unsigned rgba(float r, float g, float b, float a) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a));
}

// The largest square centred in `rect`.
UiRect square(const UiRect& rect) {
  // The shorter side wins: a 100 by 60 box gives a 60 by 60 square moved 20 right and 0 down.
  float side = std::min(rect.size.x, rect.size.y);
  return {rect.min + 0.5f * (rect.size - glm::vec2(side)), glm::vec2(side)};
}

// Takes fractions of `box`, (0, 0) being its top left and (1, 1) its bottom right, so a shape
// keeps its proportions at any size.
ImVec2 at(const UiRect& box, float x, float y) {
  return ImVec2(box.min.x + x * box.size.x, box.min.y + y * box.size.y);
}

// A picture is a whole window's shot of its world; what it shows is the middle, clear of the
// driving screen's corners and its top line.
const ImVec2 kShownLow{0.29f, 0.28f};
// Both corners are fractions of the texture: of a 1920 by 1080 picture, x runs from about 557 to
// 1440 and y from 302 to 788.
const ImVec2 kShownHigh{0.75f, 0.73f};
constexpr std::size_t kMostPicturePixels = 1920 * 1080;
constexpr std::string_view kPicturePrefix = "picture.";

// A file that cannot be opened gives no bytes, just as an empty one does, and `texture` treats
// both as unreadable.
std::vector<unsigned char> readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The strict size test refuses the bare prefix, so the file name cut out in `texture` has at least
// one character.
bool isPicture(const std::string& sprite) {
  return sprite.size() > kPicturePrefix.size() && sprite.starts_with(kPicturePrefix);
}
}  // namespace

UiPictures::~UiPictures() {
  for (const auto& [name, id] : textures_) {
    // An id of 0 marks a picture that failed to load and has no texture behind it.
    if (id != 0) glDeleteTextures(1, &id);
  }
}

bool UiPictures::knows(const std::string& sprite) {
  return sprite == "icon.lock" || sprite == "icon.tick" || sprite == "icon.selected" ||
         isPicture(sprite);
}

void UiPictures::draw(ImDrawList& draw, const std::string& sprite, const UiRect& rect, float alpha,
                      float scale) {
  if (sprite == "icon.lock") lock(draw, rect, alpha);
  if (sprite == "icon.tick") tick(draw, rect, alpha, scale);
  if (sprite == "icon.selected") selected(draw, rect, alpha, scale);
  if (isPicture(sprite)) picture(draw, sprite, rect, alpha, scale);
}

unsigned UiPictures::texture(const std::string& sprite) {
  auto known = textures_.find(sprite);
  // A remembered 0 returns here too, so a bad picture is neither read nor logged again on later
  // frames.
  if (known != textures_.end()) return known->second;
  // For example, `picture.desert` becomes `desert.png` in `dir_`.
  std::filesystem::path file = dir_ / (sprite.substr(kPicturePrefix.size()) + ".png");
  std::vector<unsigned char> bytes = readAll(file);
  std::string problem = bytes.empty() ? "cannot be read" : "";
  std::optional<ModelImage> image;
  if (!bytes.empty()) {
    image = ImageDecoder::decode(bytes.data(), bytes.size(), kMostPicturePixels, problem);
  }
  unsigned id = 0;
  if (image) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Only level 0 is uploaded, and GL's default shrinking filter wants mipmaps: without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This setting belongs to the whole context. The rows are tightly packed at 4 bytes a pixel,
    // and an alignment of 8 left by other code would skew pictures of odd width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
  } else {
    log_.error("ui: the picture " + file.string() + " " + problem + ": drawn as a dark box");
  }
  // Stored on success and failure alike.
  textures_.emplace(sprite, id);
  return id;
}

// The picture's middle with rounded corners.
void UiPictures::picture(ImDrawList& draw, const std::string& sprite, const UiRect& rect,
                         float alpha, float scale) {
  unsigned id = texture(sprite);
  ImVec2 low(rect.min.x, rect.min.y);
  ImVec2 high(rect.max().x, rect.max().y);
  float rounding = 8.0f * scale;
  if (id == 0) {
    draw.AddRectFilled(low, high, rgba(0.1f, 0.12f, 0.16f, alpha), rounding);
    return;
  }
  draw.AddImageRounded(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)), low, high,
                       kShownLow, kShownHigh, rgba(1, 1, 1, alpha), rounding);
}

// A padlock: a shackle arch over a gold body with a dark keyhole.
void UiPictures::lock(ImDrawList& draw, const UiRect& rect, float alpha) {
  UiRect box = square(rect);
  float w = box.size.x;
  draw.AddCircleFilled(at(box, 0.5f, 0.5f), 0.5f * w, rgba(0.05f, 0.06f, 0.1f, 0.55f * alpha));
  // With y pointing down, the angles from pi to two pi trace the upper half circle, from the left
  // end over the top to the right.
  draw.PathArcTo(at(box, 0.5f, 0.42f), 0.2f * w, 3.14159f, 2.0f * 3.14159f, 12);
  draw.PathLineTo(at(box, 0.7f, 0.5f));
  draw.PathStroke(rgba(0.85f, 0.87f, 0.9f, alpha), 0, std::max(2.0f, 0.09f * w));
  draw.PathArcTo(at(box, 0.5f, 0.42f), 0.2f * w, 3.14159f, 2.0f * 3.14159f, 12);
  draw.PathLineTo(at(box, 0.3f, 0.5f));
  draw.PathStroke(rgba(0.85f, 0.87f, 0.9f, alpha), 0, std::max(2.0f, 0.09f * w));
  // Painted after the shackle, so that its top edge at 0.46 covers the shackle's feet, which reach
  // down to 0.5.
  draw.AddRectFilled(at(box, 0.24f, 0.46f), at(box, 0.76f, 0.82f), rgba(0.96f, 0.74f, 0.2f, alpha),
                     0.06f * w);
  draw.AddCircleFilled(at(box, 0.5f, 0.6f), 0.06f * w, rgba(0.2f, 0.14f, 0.05f, alpha));
  draw.AddRectFilled(at(box, 0.47f, 0.6f), at(box, 0.53f, 0.72f), rgba(0.2f, 0.14f, 0.05f, alpha));
}

// A white tick on a green disc: won.
void UiPictures::tick(ImDrawList& draw, const UiRect& rect, float alpha, float scale) {
  UiRect box = square(rect);
  float w = box.size.x;
  draw.AddCircleFilled(at(box, 0.5f, 0.5f), 0.5f * w, rgba(0.18f, 0.68f, 0.33f, alpha));
  ImVec2 points[] = {at(box, 0.26f, 0.52f), at(box, 0.43f, 0.7f), at(box, 0.75f, 0.32f)};
  // The stroke grows with the box but keeps a floor: at scale 1 a 40 pixel box gives 4.8, and one
  // under about 17 pixels gets 2.
  draw.AddPolyline(points, 3, rgba(1, 1, 1, alpha), 0, std::max(2.0f * scale, 0.12f * w));
}

// A bright frame round what is chosen, a little inside the rectangle so it shows on its edge.
void UiPictures::selected(ImDrawList& draw, const UiRect& rect, float alpha, float scale) {
  // A stroke is centred on its path, so moving in by half its width puts the outer edge on the
  // rectangle's: at scale 2 it is 10 wide and moved in by 5.
  float width = 5.0f * scale;
  ImVec2 low(rect.min.x + 0.5f * width, rect.min.y + 0.5f * width);
  ImVec2 high(rect.max().x - 0.5f * width, rect.max().y - 0.5f * width);
  draw.AddRect(low, high, rgba(1.0f, 0.84f, 0.2f, alpha), 12.0f * scale, 0, width);
}

}  // namespace fb

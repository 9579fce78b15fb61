/*
 * Draws road meshes and lines as seen from straight above into an image in memory, and writes it
 * as a PNG. World x and z are mapped to pixels; height y serves as depth, so the higher surface
 * hides the lower. Colours and depths are two arrays of one entry per pixel, indexed row by row.
 * Lines neither read nor write the depths, so they have to be drawn after the meshes they should
 * show on.
 */
#include "TopRaster.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fb {

namespace {
const glm::vec3 kSun = glm::normalize(glm::vec3(-0.5f, 0.6f, -0.6f));

// Twice the signed area of the triangle a, b, p: zero when p is on the line through a and b, and
// of opposite sign on its two sides.
float edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

TopRaster::TopRaster(glm::vec2 lo, glm::vec2 hi, float metresPerPixel, glm::vec3 ground)
    : lo_(lo), hi_(hi), mpp_(metresPerPixel) {
  // Rounded up so that the far edges are covered, and at least one pixel each way: 10.2 m at 0.5 m
  // per pixel gives 21.
  size_ = glm::max(glm::ivec2(glm::ceil((hi - lo) / metresPerPixel)), glm::ivec2(1));
  auto pixels = static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y);
  colour_.assign(pixels, ground);
  // Minus infinity lies below any height, so the first surface on a pixel is always drawn.
  depth_.assign(pixels, -std::numeric_limits<float>::infinity());
}

// The result is not clipped and may lie outside the image; the callers keep to its bounds.
glm::vec2 TopRaster::toPixel(const glm::vec3& p) const {
  // Rows run down the image: the top row is the area's far (+z) edge.
  return glm::vec2((p.x - lo_.x) / mpp_, (hi_.y - p.z) / mpp_);
}

void TopRaster::draw(const RoadMesh& mesh) {
  // Surface by surface, as a renderer would: paint after the road it lies on.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    triangle(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
             mesh.vertices[mesh.indices[i + 2]]);
  }
}

void TopRaster::triangle(const RoadVertex& a, const RoadVertex& b, const RoadVertex& c) {
  glm::vec2 pa = toPixel(a.position);
  glm::vec2 pb = toPixel(b.position);
  glm::vec2 pc = toPixel(c.position);
  float area = edge(pa, pb, pc);
  // This also keeps the divisions by area below away from zero.
  if (std::abs(area) < 1e-9f) return;  // upright: nothing to see from above
  glm::ivec2 from = glm::max(glm::ivec2(glm::floor(glm::min(pa, glm::min(pb, pc)))), glm::ivec2(0));
  // For a triangle wholly outside the image `from` passes `to`, and the loops do not run.
  glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(glm::max(pa, glm::max(pb, pc)))), size_ - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Dividing by the signed area makes the weights positive inside the triangle whichever way
      // its corners wind.
      float wa = edge(pb, pc, p) / area;
      float wb = edge(pc, pa, p) / area;
      float wc = 1.0f - wa - wb;
      if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
      float height = wa * a.position.y + wb * b.position.y + wc * c.position.y;
      auto slot = static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) +
                  static_cast<std::size_t>(x);
      // The small tolerance lets paint at the road's own height cover it despite rounding: over a
      // depth of 2.0, a height of 1.99995 is drawn and 1.99 is not.
      if (height < depth_[slot] - 1e-4f) continue;
      depth_[slot] = height;
      glm::vec4 colour = wa * a.colour + wb * b.colour + wc * c.colour;
      glm::vec3 normal = glm::normalize(wa * a.normal + wb * b.normal + wc * c.normal);
      // Level ground has dot = kSun.y and gets exactly 0.8; slopes towards the sun are lighter,
      // those away from it darker.
      float light = 0.8f + 0.35f * (glm::dot(normal, kSun) - kSun.y);
      blend(x, y, glm::vec3(colour) * light, colour.a);
    }
  }
}

// Does not check x and y, so callers must pass a pixel inside the image.
void TopRaster::blend(int x, int y, glm::vec3 colour, float alpha) {
  glm::vec3& pixel = colour_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) +
                             static_cast<std::size_t>(x)];
  pixel = glm::mix(pixel, colour, std::clamp(alpha, 0.0f, 1.0f));
}

void TopRaster::line(const std::vector<glm::vec2>& points, glm::vec3 colour, bool closed) {
  // For an empty open list the subtraction wraps round to a huge number; the size test in the
  // loop's condition stops it.
  std::size_t count = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < count && points.size() > 1; ++i) {
    const glm::vec2& from = points[i];
    const glm::vec2& next = points[(i + 1) % points.size()];
    glm::vec2 a = toPixel(glm::vec3(from.x, 0.0f, from.y));
    glm::vec2 b = toPixel(glm::vec3(next.x, 0.0f, next.y));
    // About one step per pixel of length, and at least one so that the division below is never by
    // zero.
    int steps = std::max(1, static_cast<int>(glm::length(b - a)));
    for (int s = 0; s <= steps; ++s) {
      glm::ivec2 p(glm::mix(a, b, static_cast<float>(s) / static_cast<float>(steps)));
      if (p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y) blend(p.x, p.y, colour, 1.0f);
    }
  }
}

bool TopRaster::writePng(const std::filesystem::path& file) const {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(colour_.size() * 3);
  for (const glm::vec3& c : colour_) {
    for (int k = 0; k < 3; ++k) {
      // Adding 0.5 rounds to the nearest value instead of down: 0.5 becomes 128.
      rgb.push_back(static_cast<std::uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  }
  return stbi_write_png(file.c_str(), size_.x, size_.y, 3, rgb.data(), size_.x * 3) != 0;
}

}  // namespace fb

/*
 * Samples a hilly ground once into a shared grid of heights and answers height and slope questions
 * from it. The constructor builds the grid, `at` finds the cell under a point and interpolates
 * over one of its two triangles, and `normal` takes the slope from four calls to `at`. Without
 * hills there is no grid, and the answers are height 0 and straight up.
 */
#include "scenes/GroundHeights.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
HeightGrid gridOf(const GroundSpec& g) {
  HeightGrid grid;
  grid.spacing = g.spacing;
  // Only whole cells count: a size of 100 with a spacing of 30 gives 3 cells and 4 columns,
  // spanning 90 and starting 45 before the centre.
  grid.columns = static_cast<int>(g.size.x / g.spacing) + 1;
  grid.rows = static_cast<int>(g.size.y / g.spacing) + 1;
  glm::vec2 corner = g.center - 0.5f * g.spacing * glm::vec2(grid.columns - 1, grid.rows - 1);
  grid.heights.reserve(static_cast<std::size_t>(grid.columns) * grid.rows);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      // Stored row by row with the column running fastest, the order `height` indexes by.
      grid.heights.push_back(g.heightAt(corner + g.spacing * glm::vec2(column, row)));
    }
  }
  return grid;
}
}  // namespace

GroundHeights::GroundHeights(const GroundSpec& ground) : center_(ground.center) {
  if (ground.hills) grid_ = std::make_shared<const HeightGrid>(gridOf(ground));
}

glm::vec2 GroundHeights::corner() const {
  return center_ - 0.5f * extent();
}

glm::vec2 GroundHeights::extent() const {
  if (!grid_) return glm::vec2(0.0f);
  return grid_->spacing * glm::vec2(grid_->columns - 1, grid_->rows - 1);
}

// Needs a grid and indices inside it; neither is checked here.
float GroundHeights::height(int column, int row) const {
  return grid_->heights[static_cast<std::size_t>(row) * grid_->columns + column];
}

glm::vec3 GroundHeights::normal(glm::vec2 p) const {
  if (!grid_) return {0.0f, 1.0f, 0.0f};
  constexpr float kStep = 0.5f;
  float dx = at(p + glm::vec2(kStep, 0.0f)) - at(p - glm::vec2(kStep, 0.0f));
  float dz = at(p + glm::vec2(0.0f, kStep)) - at(p - glm::vec2(0.0f, kStep));
  // The samples lie one metre apart, so a rise of 1 along x gives (-1, 1, 0) before normalizing, a
  // 45 degree slope leaning back towards -x.
  return glm::normalize(glm::vec3(-dx, 2.0f * kStep, -dz));
}

// The physics cuts each cell along the diagonal from (column + 1, row) to (column, row + 1).
float GroundHeights::at(glm::vec2 p) const {
  if (!grid_ || grid_->columns < 2 || grid_->rows < 2) return 0.0f;
  glm::vec2 cell = (p - corner()) / grid_->spacing;
  // Written as a negated test so that a NaN coordinate also ends up here and gives 0.
  if (!(cell.x >= 0.0f && cell.y >= 0.0f && cell.x <= grid_->columns - 1 &&
        cell.y <= grid_->rows - 1)) {
    return 0.0f;
  }
  // A point on the far edge belongs to the last cell: with 4 columns, cell.x = 3 gives c = 2 and
  // fx = 1, so c + 1 stays in the grid.
  int c = std::min(static_cast<int>(cell.x), grid_->columns - 2);
  int r = std::min(static_cast<int>(cell.y), grid_->rows - 2);
  float fx = cell.x - static_cast<float>(c);
  float fz = cell.y - static_cast<float>(r);
  if (fx + fz <= 1.0f) {
    float h00 = height(c, r);
    return h00 + fx * (height(c + 1, r) - h00) + fz * (height(c, r + 1) - h00);
  }
  // Beyond the diagonal the height is measured back from the far corner. On the diagonal both
  // formulas give the same value, so the surface has no step there.
  float h11 = height(c + 1, r + 1);
  return h11 + (1.0f - fx) * (height(c, r + 1) - h11) + (1.0f - fz) * (height(c + 1, r) - h11);
}

}  // namespace fb

#include "window/UiLayout.h"

#include <algorithm>
#include <array>

#include "engine/World.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace fb {

namespace {
constexpr float kDefaultSpacing = 12.0f;

bool isElement(const GameObject& o) {
  return o.getComponent<Text>() || o.getComponent<Button>() || o.getComponent<Image>() ||
         o.getComponent<Slider>();
}

// A stable insertion sort: a screen's lists are short, and std::stable_sort would take a buffer
// from the heap each time.
template <typename It, typename Less>
void sortStable(It first, It last, Less less) {
  for (It i = first; i != last; ++i) {
    auto value = *i;
    It j = i;
    for (; j != first && less(value, *(j - 1)); --j) *j = *(j - 1);
    *j = value;
  }
}

struct ShownCanvas {
  Canvas* canvas;
  std::size_t order;  // hierarchy order, for ties
};
}  // namespace

float UiLayout::scaleFor(glm::vec2 screen) {
  return std::min(screen.x / RectLayout::kReference.x, screen.y / RectLayout::kReference.y);
}

// The frame's scratch lists are kept from frame to frame: laying out allocates nothing once they
// have grown to the screen's size.
void UiLayout::build(const World& world, glm::vec2 screen, std::vector<UiNode>& out,
                     const std::vector<UiRect>& keepClear) {
  out.clear();
  static thread_local std::vector<ShownCanvas> canvases;
  canvases.clear();
  world.visit([](GameObject& o) {
    Canvas* c = o.getComponent<Canvas>();
    if (c && c->isActiveAndEnabled()) canvases.push_back({c, canvases.size()});
  });
  sortStable(canvases.begin(), canvases.end(), [](const auto& a, const auto& b) {
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  const float scale = scaleFor(screen);
  for (const ShownCanvas& shown : canvases) {
    UiNode root{&shown.canvas->gameObject(), UiRect{{0.0f, 0.0f}, screen}, 1.0f, 0, false};
    if (const auto* group = root.object->getComponent<CanvasGroup>()) root.alpha = group->alpha;
    out.push_back(root);
    placeChildren(root, scale, screen, out);
  }
  for (const UiRect& banner : keepClear) pushAside(banner, screen, out);
}

// Each child is placed in hierarchy order, so a column keeps its order, but drawn in the
// order the children were shown, those never switched on since they were made first: a panel
// opened over another is drawn over it, and takes the presses there.
void UiLayout::placeChildren(const UiNode& node, float scale, glm::vec2 screen,
                             std::vector<UiNode>& out) {
  // One stack for every level of the tree: each call sorts its own children at its top.
  static thread_local std::vector<UiNode> shown;
  const std::size_t first = shown.size();
  Flow flow{node.object->getComponent<RectLayout>(), {}, 0};
  for (GameObject* child : node.object->children()) {
    if (!child->activeSelf()) continue;
    UiNode n{child, rectOf(*child, node, flow, scale), node.alpha, node.depth + 1, false};
    if (const auto* group = child->getComponent<CanvasGroup>()) n.alpha *= group->alpha;
    shown.push_back(n);
  }
  const std::size_t end = shown.size();
  sortStable(
      shown.begin() + static_cast<std::ptrdiff_t>(first),
      shown.begin() + static_cast<std::ptrdiff_t>(end),
      [](const UiNode& a, const UiNode& b) { return a.object->shownAt() < b.object->shownAt(); });
  for (std::size_t i = first; i < end; ++i) {
    const UiNode n = shown[i];  // a copy: the children's calls grow the stack under it
    if (node.depth == 0 && isCard(*n.object, n.rect, screen)) {
      out.push_back(UiNode{n.object, UiRect{{0.0f, 0.0f}, screen}, n.alpha, n.depth, true});
    }
    out.push_back(n);
    placeChildren(n, scale, screen, out);
  }
  shown.resize(first);
}

bool UiLayout::isCard(const GameObject& o, const UiRect& rect, glm::vec2 screen) {
  const Image* image = o.getComponent<Image>();
  return image && image->sprite.empty() && !o.getComponent<Button>() &&
         (rect.size.x < screen.x - 1.0f || rect.size.y < screen.y - 1.0f);
}

// What stands on the screen by itself (on a canvas, or on a group that fills it) and would lie
// under the banner moves out of its way with all it holds: down from a banner across the top,
// up from one across the bottom, aside from one in a corner. What lies under an open panel's
// backdrop is out of play and stays.
void UiLayout::pushAside(const UiRect& banner, glm::vec2 screen, std::vector<UiNode>& out) {
  const bool across = banner.min.x <= 0.5f * screen.x && banner.max().x >= 0.5f * screen.x;
  const bool top = banner.min.y <= 1.0f;
  const bool left = banner.min.x <= 1.0f;
  std::array<UiRect, 32> parents;  // the rect of the node at each depth on the way down
  std::size_t inPlay = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].backdrop) inPlay = i;
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    UiNode& n = out[i];
    if (n.depth >= static_cast<int>(parents.size())) continue;
    parents[n.depth] = n.rect;
    if (n.depth == 0 || n.backdrop) continue;
    const UiRect& parent = parents[n.depth - 1];
    bool standsAlone = parent.size.x >= screen.x - 1.0f && parent.size.y >= screen.y - 1.0f;
    bool whole = n.rect.size.x >= screen.x - 1.0f && n.rect.size.y >= screen.y - 1.0f;
    glm::vec2 lo = glm::max(n.rect.min, banner.min);
    glm::vec2 hi = glm::min(n.rect.max(), banner.max());
    if (i < inPlay || !standsAlone || whole || hi.x <= lo.x || hi.y <= lo.y) continue;
    glm::vec2 move(0.0f);
    if (across)
      move.y = top ? banner.max().y - n.rect.min.y : banner.min.y - n.rect.max().y;
    else
      move.x = left ? banner.max().x - n.rect.min.x : banner.min.x - n.rect.max().x;
    for (std::size_t j = i; j < out.size() && (j == i || out[j].depth > n.depth); ++j) {
      out[j].rect.min += move;
    }
    parents[n.depth] = n.rect;
  }
}

UiRect UiLayout::rectOf(const GameObject& o, const UiNode& parent, Flow& flow, float scale) {
  if (const auto* layout = o.getComponent<RectLayout>()) {
    glm::vec2 size = layout->size * scale;
    if (layout->size.x <= 0.0f) size.x = parent.rect.size.x;
    if (layout->size.y <= 0.0f) size.y = parent.rect.size.y;
    glm::vec2 at = parent.rect.min + layout->anchor * parent.rect.size + layout->position * scale;
    return UiRect{at - layout->pivot * size, size};
  }
  if (isElement(o) && !(o.getComponent<Text>() && parent.object->getComponent<Button>())) {
    return flowed(o, parent, flow, scale);
  }
  return parent.rect;
}

// Column and row stack from the parent's top left corner, centred across; a grid fills rows
// of cells, centred as a whole.
UiRect UiLayout::flowed(const GameObject& o, const UiNode& parent, Flow& flow, float scale) {
  const RectLayout* layout = flow.layout;
  const RectLayout::Flow kind = layout ? layout->flow : RectLayout::Flow::Column;
  const float gap = (layout ? layout->spacing : kDefaultSpacing) * scale;
  const UiRect& box = parent.rect;
  glm::vec2 size = defaultSize(o) * scale;
  int index = flow.index++;
  if (kind == RectLayout::Flow::Grid) {
    size = layout->cell * scale;
    int columns = std::max(1, static_cast<int>((box.size.x + gap) / (size.x + gap)));
    float used = static_cast<float>(columns) * (size.x + gap) - gap;
    glm::vec2 cellAt(static_cast<float>(index % columns), static_cast<float>(index / columns));
    glm::vec2 origin(box.min.x + 0.5f * (box.size.x - used), box.min.y + gap);
    return UiRect{origin + cellAt * (size + gap), size};
  }
  if (kind == RectLayout::Flow::Row) {
    if (index == 0) flow.cursor = box.min + glm::vec2(gap, 0.5f * box.size.y - 0.5f * size.y);
    UiRect r{flow.cursor, size};
    flow.cursor.x += size.x + gap;
    return r;
  }
  if (index == 0) flow.cursor = glm::vec2(0.0f, box.min.y + gap);
  UiRect r{{box.min.x + 0.5f * (box.size.x - size.x), flow.cursor.y}, size};
  flow.cursor.y += size.y + gap;
  return r;
}

glm::vec2 UiLayout::defaultSize(const GameObject& o) {
  if (o.getComponent<Button>()) return {260.0f, 64.0f};
  if (o.getComponent<Slider>()) return {360.0f, 36.0f};
  if (o.getComponent<Text>()) return {520.0f, 44.0f};
  return {260.0f, 28.0f};
}

}  // namespace fb

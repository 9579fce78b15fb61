#pragma once

namespace fb {

class World;

/// The ad service a launch keeps alive: the `AdManager` on a root of its own (it keeps itself
/// across loads), set up from the content's ads file, with `AdCallManager` for buttons and
/// scripts. The file's network profile goes to the ads SDK unless `--ads` chose one.
class AdServices {
 public:
  static void build(World& world);
};

}  // namespace fb

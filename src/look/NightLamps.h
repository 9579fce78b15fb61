#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace fb {

class GameObject;

/// Lights the glowing `lamp` material (lit windows, street lamps) that the scenes put out by
/// day wherever the scene's Atmosphere says it is dark, and puts it out again at daybreak.
/// The models are found once, at the first frame: those whose pose darkens `lamp`.
class NightLamps : public Behaviour<NightLamps> {
 public:
  static ClassInfo describe() { return ClassInfo("NightLamps"); }

  /// Past this share of the night the lamps are lit.
  static constexpr float kDark = 0.25f;

  void onFirstFrame() override;
  void onFrame() override;
  bool lit() const { return lit_; }

 private:
  std::vector<Ref<GameObject>> lamps_;
  bool lit_ = false;
};

}  // namespace fb

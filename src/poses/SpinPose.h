#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// Spins nodes of a model about the vertical every frame: a coin's or a diamond's `Spin`, a
/// wash's brushes. Set to spin only while another object is active (the wash's spray, shown
/// while the bus is washed), it stands still otherwise and once that object is gone.
class SpinPose : public Behaviour<SpinPose> {
 public:
  static ClassInfo describe() { return ClassInfo("SpinPose"); }

  struct Node {
    std::string name;
    /// 1 turns anticlockwise seen from above, -1 the other way.
    float direction = 1.0f;
  };
  std::vector<Node> nodes{{"Spin", 1.0f}};
  float degreesPerSecond = 180.0f;

  void spinWhileActive(GameObject& o);
  bool spinning() const;
  /// How far the nodes have turned, in degrees (0 to 360).
  float angle() const { return angle_; }

  void onFrame() override;

 private:
  Ref<GameObject> whileActive_;
  bool guarded_ = false;
  float angle_ = 0.0f;
};

}  // namespace fb

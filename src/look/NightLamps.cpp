/*
 * Gathers at the first frame the objects whose pose holds a dark `lamp`, then switches them
 * together when the night's share crosses `kDark`.
 */
#include "look/NightLamps.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "look/Atmosphere.h"
#include "look/ModelPose.h"

namespace fb {

void NightLamps::onFirstFrame() {
  lamps_.clear();
  gameObject().world().visit([this](GameObject& o) {
    const ModelPose* pose = o.getComponent<ModelPose>();
    if (!pose) return;
    for (const ModelPose::Lamp& lamp : pose->lamps()) {
      if (lamp.material == "lamp" && !lamp.lit) lamps_.emplace_back(&o);
    }
  });
}

void NightLamps::onFrame() {
  const bool lit = Atmosphere::nightIn(gameObject().world()) > kDark;
  // Poses are written only on a change; `lit_` starts false, matching lamps gathered because they
  // were dark.
  if (lit == lit_) return;
  lit_ = lit;
  for (const Ref<GameObject>& o : lamps_) {
    if (ModelPose* pose = o ? o->getComponent<ModelPose>() : nullptr) pose->light("lamp", lit);
  }
}

}  // namespace fb

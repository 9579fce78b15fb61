#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace fb {

/// On what shows a rewarded-video offer (its panel, or the bus the garage has on show): once the
/// player leaves it — declines it, pays with coins, goes to another screen — the offer's
/// pending-reward flag drops, so no ad, this one or a later one, pays for it afterwards.
class RewardOffer : public Behaviour<RewardOffer> {
 public:
  static ClassInfo describe() { return ClassInfo("RewardOffer"); }

  /// Puts on `offer` the offer whose pending-reward flag is `owner.*flag`.
  template <class Owner>
  static RewardOffer& on(GameObject& offer, Owner& owner, bool Owner::*flag) {
    RewardOffer& o = offer.addComponent<RewardOffer>();
    o.withdraw_ = [owner = Ref<Owner>(&owner), flag] {
      if (Owner* controller = owner.get()) controller->*flag = false;
    };
    return o;
  }

  void onDisable() override {
    if (withdraw_) withdraw_();
  }

 private:
  std::function<void()> withdraw_;
};

}  // namespace fb

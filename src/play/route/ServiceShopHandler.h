#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace fb {

/// A washing station: the effects shown while the bus is washed. Placed on the station's volume
/// or an ancestor of it.
class ServiceShopHandler : public Behaviour<ServiceShopHandler> {
 public:
  static ClassInfo describe();
  static ServiceShopHandler* Instance();

  std::vector<Ref<GameObject>> ServiceShopParticles;
  std::vector<Ref<GameObject>> ObjectsToDeactivate;

  void onCreate() override;
};

}  // namespace fb

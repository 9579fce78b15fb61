/*
 * Publishes a washing station as it is created, so that Instance() can find it without a scene
 * reference.
 */
#include "play/route/ServiceShopHandler.h"

#include "engine/Published.h"

namespace fb {

ClassInfo ServiceShopHandler::describe() {
  return ClassInfo("ServiceShopHandler");
}

ServiceShopHandler* ServiceShopHandler::Instance() {
  return published<ServiceShopHandler>().get();
}

void ServiceShopHandler::onCreate() {
  published<ServiceShopHandler>().publish(this);
}

}  // namespace fb

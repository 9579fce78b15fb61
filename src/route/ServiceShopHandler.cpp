/*
 * Puts the component into a slot kept per type on creation, and Instance() reads it back from
 * there.
 */
#include "route/ServiceShopHandler.h"

#include "platform/Published.h"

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

/*
 * Subscribes to coin changes while enabled and rewrites the label from the store on each one.
 */
#include "progress/CoinBalanceText.h"

#include <string>

#include "engine/GameObject.h"
#include "progress/DataController.h"
#include "ui/Text.h"

namespace fb {

void CoinBalanceText::onEnable() {
  // A handle, not `this`: the store's notifications outlive the scene.
  Ref<CoinBalanceText> self(this);
  subscription_ = DataController::subscribeCoinsChanged([self] {
    if (CoinBalanceText* label = self.get()) label->show();
  });
  // Changes made while disabled were not heard, so the label catches up here.
  show();
}

void CoinBalanceText::onDisable() {
  DataController::unsubscribeCoinsChanged(subscription_);
  subscription_ = 0;
}

// Without a store or a Text the label keeps what it had.
void CoinBalanceText::show() {
  DataController* store = DataController::instance();
  Text* text = getComponent<Text>();
  if (store && text) text->text = std::to_string(store->coins());
}

}  // namespace fb

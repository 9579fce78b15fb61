#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace fb {

/// A list of subscribers called in the order they subscribed. Subscribing or unsubscribing from
/// inside a call takes effect from the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Returns the id that unsubscribes this handler.
  int subscribe(Handler handler) {
    handlers_.push_back(Entry{++lastId_, std::move(handler)});
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  void raise(Args... args) const {
    auto snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace fb

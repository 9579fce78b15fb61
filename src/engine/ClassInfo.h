#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb {

class Component;

/// The small argument a named operation may take (a button's or a script's).
using OpArg = std::variant<std::monostate, int, std::string>;

/// A callable operation of a class, found by name for delayed calls, buttons and scripts.
struct Operation {
  std::string name;
  std::function<void(Component&, const OpArg&)> call;
};

/// What the engine knows of a component class: its name and its operations by name.
class ClassInfo {
 public:
  explicit ClassInfo(std::string name) : name_(std::move(name)) {}

  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), [fn](Component& c, const OpArg& arg) {
      (static_cast<T&>(c).*fn)(std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0);
    });
  }
  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)(const std::string&)) {
    return add(std::move(name), [fn](Component& c, const OpArg& arg) {
      static const std::string empty;
      (static_cast<T&>(c).*fn)(std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg)
                                                                        : empty);
    });
  }

  const std::string& name() const { return name_; }
  const Operation* find(std::string_view name) const;

 private:
  ClassInfo& add(std::string name, std::function<void(Component&, const OpArg&)> call);

  std::string name_;
  std::vector<Operation> ops_;
};

/// Every component class the running game has met, by name (scripts call `CLASS.OPERATION`).
class ClassRegistry {
 public:
  void add(const ClassInfo& info) { byName_.emplace(info.name(), &info); }
  const ClassInfo* find(std::string_view name) const;

 private:
  std::map<std::string, const ClassInfo*, std::less<>> byName_;
};

}  // namespace fb

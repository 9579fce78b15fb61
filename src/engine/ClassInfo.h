#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb {

class Component;
class Operation;

/// The small argument a named operation may take (a button's or a script's).
using OpArg = std::variant<std::monostate, int, std::string>;

/// What an operation takes, read from its member function's signature.
enum class ArgKind { None, Int, String };

/// "no argument", "an int" or "a string", as an error line says what an operation takes.
std::string_view describe(ArgKind kind);
/// "no argument", "the int 3" or "the string \"six\"", as an error line says what a call passed.
std::string describe(const OpArg& arg);

/// An operation with an argument it takes, checked when it was made: running it cannot pass the
/// member function anything else.
class OpCall {
 public:
  void run(Component& target) const;
  const Operation& operation() const { return *op_; }

 private:
  friend class Operation;
  OpCall(const Operation& op, OpArg arg) : op_(&op), arg_(std::move(arg)) {}

  const Operation* op_;
  OpArg arg_;
};

/// A callable operation of a class, found by name for delayed calls, buttons and scripts.
class Operation {
 public:
  using Body = std::function<void(Component&, const OpArg&)>;

  Operation(std::string className, std::string name, ArgKind takes, Body body);

  const std::string& name() const { return name_; }
  ArgKind takes() const { return takes_; }
  /// The call with `arg`, or nullopt with `error` set when the operation takes something else.
  std::optional<OpCall> with(OpArg arg, std::string& error) const;
  /// The error line for a call that passed `got`: "MainMenuManager.OnclickBtn takes an int,
  /// got GOT".
  std::string refusal(std::string_view got) const;

 private:
  friend class OpCall;

  std::string className_;
  std::string name_;
  ArgKind takes_;
  Body body_;  // reads the alternative `takes_` names: only an OpCall, checked, calls it
};

/// What the engine knows of a component class: its name and its operations by name.
class ClassInfo {
 public:
  explicit ClassInfo(std::string name) : name_(std::move(name)) {}

  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), ArgKind::None,
               [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), ArgKind::Int, [fn](Component& c, const OpArg& arg) {
      (static_cast<T&>(c).*fn)(std::get<int>(arg));
    });
  }
  template <class T>
  ClassInfo& op(std::string name, void (T::*fn)(const std::string&)) {
    return add(std::move(name), ArgKind::String, [fn](Component& c, const OpArg& arg) {
      (static_cast<T&>(c).*fn)(std::get<std::string>(arg));
    });
  }

  /// Marks a class an object may have one component of (a rigid body: physics makes one body of
  /// an object): `addComponent` keeps the first.
  ClassInfo& onePerObject() {
    onePerObject_ = true;
    return *this;
  }
  bool isOnePerObject() const { return onePerObject_; }
  /// Marks a class whose enabled components the World keeps a list of, in the order they were
  /// enabled (`World::eachListed`): the window reads every look and collider each frame from
  /// theirs instead of walking every object.
  ClassInfo& listed() {
    listed_ = true;
    return *this;
  }
  bool isListed() const { return listed_; }

  const std::string& name() const { return name_; }
  bool hasOperations() const { return !ops_.empty(); }
  const Operation* find(std::string_view name) const;
  /// The call of operation `name` with `arg`, or nullopt with `error` set when the class has no
  /// such operation or it takes something else.
  std::optional<OpCall> call(std::string_view name, OpArg arg, std::string& error) const;

 private:
  ClassInfo& add(std::string name, ArgKind takes, Operation::Body body);

  std::string name_;
  std::vector<Operation> ops_;
  bool onePerObject_ = false;
  bool listed_ = false;
};

/// Every component class the running game has met, by name (scripts call `CLASS.OPERATION`).
class ClassRegistry {
 public:
  void add(const ClassInfo& info) { byName_.emplace(info.name(), &info); }
  const ClassInfo* find(std::string_view name) const;
  /// Every class added, by name.
  std::vector<const ClassInfo*> all() const;

 private:
  std::map<std::string, const ClassInfo*, std::less<>> byName_;
};

}  // namespace fb

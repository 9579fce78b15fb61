/*
 * Finds a class's operations by name and pairs one with an argument only when the kinds match. A
 * request goes from class to operation to a ready call; a failure on the way gives nullopt and
 * fills the error text. The ready call points at its operation inside the class's vector, so the
 * ClassInfo must outlive it and gain no operations meanwhile, since growth may move them.
 */
#include "engine/ClassInfo.h"

namespace fb {

namespace {
ArgKind kindOf(const OpArg& arg) {
  if (std::holds_alternative<int>(arg)) return ArgKind::Int;
  if (std::holds_alternative<std::string>(arg)) return ArgKind::String;
  return ArgKind::None;
}
}  // namespace

std::string_view describe(ArgKind kind) {
  switch (kind) {
    case ArgKind::Int:
      return "an int";
    case ArgKind::String:
      return "a string";
    case ArgKind::None:
      break;
  }
  return "no argument";
}

std::string describe(const OpArg& arg) {
  if (const int* n = std::get_if<int>(&arg)) return "the int " + std::to_string(*n);
  if (const std::string* s = std::get_if<std::string>(&arg)) return "the string \"" + *s + "\"";
  return "no argument";
}

void OpCall::run(Component& target) const {
  // The body casts the target to the class that registered it without a check, so the caller must
  // pass a component of that class.
  op_->body_(target, arg_);
}

Operation::Operation(std::string className, std::string name, ArgKind takes, Body body)
    : className_(std::move(className)),
      name_(std::move(name)),
      takes_(takes),
      body_(std::move(body)) {}

std::optional<OpCall> Operation::with(OpArg arg, std::string& error) const {
  // Kinds must match exactly, with no conversion: the int 3 given to an operation that takes a
  // string is refused with "takes a string, got the int 3".
  if (kindOf(arg) != takes_) {
    error = refusal(describe(arg));
    return std::nullopt;
  }
  return OpCall(*this, std::move(arg));
}

std::string Operation::refusal(std::string_view got) const {
  return className_ + "." + name_ + " takes " + std::string(describe(takes_)) + ", got " +
         std::string(got);
}

const Operation* ClassInfo::find(std::string_view name) const {
  // When two operations share a name, the one registered first is found.
  for (const auto& op : ops_) {
    if (op.name() == name) return &op;
  }
  return nullptr;
}

std::optional<OpCall> ClassInfo::call(std::string_view name, OpArg arg, std::string& error) const {
  const Operation* op = find(name);
  if (!op) {
    error = name_ + " has no operation '" + std::string(name) + "'";
    return std::nullopt;
  }
  return op->with(std::move(arg), error);
}

ClassInfo& ClassInfo::add(std::string name, ArgKind takes, Operation::Body body) {
  ops_.emplace_back(name_, std::move(name), takes, std::move(body));
  return *this;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
  std::vector<const ClassInfo*> classes;
  for (const auto& [name, info] : byName_) classes.push_back(info);
  return classes;
}

}  // namespace fb

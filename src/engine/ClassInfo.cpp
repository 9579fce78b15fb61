#include "engine/ClassInfo.h"

namespace fb {

const Operation* ClassInfo::find(std::string_view name) const {
  for (const auto& op : ops_) {
    if (op.name == name) return &op;
  }
  return nullptr;
}

ClassInfo& ClassInfo::add(std::string name, std::function<void(Component&, const OpArg&)> call) {
  ops_.push_back(Operation{std::move(name), std::move(call)});
  return *this;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace fb

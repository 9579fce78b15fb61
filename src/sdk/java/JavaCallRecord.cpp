#include "sdk/java/JavaCallRecord.h"

namespace fb {

void JavaCallRecord::add(std::string_view className, std::string_view method, JavaArgs args) {
  if (calls_.size() == kKeep) calls_.pop_front();
  calls_.push_back(Call{std::string(className), std::string(method), {args.begin(), args.end()}});
}

}  // namespace fb

/*
 * Answers a read of one field as a 64-bit value, other names with nullopt.
 */
#include "sdk/java/AndroidMemoryInfo.h"

namespace fb {

std::optional<JavaValue> AndroidMemoryInfo::get(std::string_view field) {
  if (field != "availMem") return std::nullopt;
  return JavaValue(std::in_place_type<std::int64_t>, availMem_);
}

}  // namespace fb

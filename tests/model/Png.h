#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fb::test {

/// A PNG of `width` x `height` RGBA pixels, rows from the top (stb's writer, as the window's
/// screenshots use).
std::string png(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace fb::test

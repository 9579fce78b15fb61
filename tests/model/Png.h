#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fb::test {

/// A PNG of `width` x `height` RGBA pixels, rows from the top (stb's writer, as the window's
/// screenshots use).
std::string png(int width, int height, const std::vector<std::uint8_t>& rgba);
/// The start of an RGBA PNG of that size, its header and nothing after: what a reader looks at
/// before it unpacks any pixel.
std::string pngHeader(std::uint32_t width, std::uint32_t height);

}  // namespace fb::test

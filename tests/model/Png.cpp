/*
 * Makes PNG bytes in memory: one function encodes real pixels through stb, the other writes just
 * the signature and header chunk by hand.
 */
#include "model/Png.h"

#include <stb_image_write.h>

namespace fb::test {

std::string png(int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::string out;
  auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes),
                                          static_cast<std::size_t>(count));
  };
  stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  std::string out = "\x89PNG\r\n\x1a\n";
  // PNG numbers are big-endian, so the top byte goes first: 13 becomes 00 00 00 0d.
  auto big = [&out](std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((word >> shift) & 0xff);
  };
  big(13);
  out += "IHDR";
  big(width);
  big(height);
  // The length is given because the literal's zero bytes would otherwise end it early.
  out += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlacing
  big(0);                                         // the chunk's CRC, which readers skip
  return out;
}

}  // namespace fb::test

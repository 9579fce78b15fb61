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

}  // namespace fb::test

#pragma once

// The fuzzed bytes as a file of the process's own, for readers that take a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fb::fuzz {

inline std::filesystem::path writeScratch(const char* name, const std::uint8_t* data,
                                          std::size_t size) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("farebox-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}

}  // namespace fb::fuzz

// soundgen: writes every clip of the game, synthesised from fixed seeds, as NAME.wav into the
// folder given (data/sounds). The same build writes the same bytes on every run.
#include <filesystem>
#include <iostream>

#include "Driving.h"
#include "Effects.h"
#include "Music.h"
#include "WavWriter.h"

namespace {
bool writeAll(const std::filesystem::path& dir, const std::vector<soundgen::Recipe>& recipes,
              std::uintmax_t& total) {
  for (const soundgen::Recipe& r : recipes) {
    const std::filesystem::path file = dir / (std::string(r.name) + ".wav");
    if (!soundgen::WavWriter::write(file, r.make())) {
      std::cerr << "soundgen: cannot write " << file.string() << "\n";
      return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file);
    total += size;
    std::cout << file.string() << " " << size << " bytes\n";
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTPUT_DIR   (the game reads data/sounds)\n";
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::uintmax_t total = 0;
  if (!writeAll(dir, soundgen::Effects::all(), total) ||
      !writeAll(dir, soundgen::Driving::all(), total) ||
      !writeAll(dir, soundgen::Music::all(), total)) {
    return 1;
  }
  std::cout << "soundgen: " << total << " bytes in all\n";
  return 0;
}

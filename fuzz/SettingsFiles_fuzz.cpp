// Arbitrary bytes as the menu settings and as the ad settings: both readers report and fall back.

#include "FuzzFile.h"
#include "content/AdSettingsFile.h"
#include "content/MenuSettingsFile.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fb::Log log;
  const std::filesystem::path file = fb::fuzz::writeScratch("settings.json", data, size);
  fb::MenuSettingsFile::load(file, log);
  fb::AdSettingsFile::load(file, log);
  return 0;
}

// Arbitrary bytes found as the save store at start-up: the store opens (moved aside when it is
// not a store), and it keeps what is written to it.

#include <filesystem>

#include "FuzzFile.h"
#include "engine/Log.h"
#include "store/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fb::fuzz::writeScratch("prefs.db", data, size);
  const std::filesystem::path dir = file.parent_path();
  {
    fb::Log log;
    auto store = fb::PrefStore::open(dir, log);
    for (const auto& entry : store->entries()) store->hasKey(entry.key);
    store->setInt("coins", 460);
    store->save();
  }
  fb::Log log;
  if (fb::PrefStore::open(dir, log)->getInt("coins") != 460) __builtin_trap();
  // Each run starts from its own bytes: no moved-aside files or backups carried over.
  std::error_code code;
  for (const auto& entry : std::filesystem::directory_iterator(dir, code)) {
    std::filesystem::remove(entry.path(), code);
  }
  return 0;
}

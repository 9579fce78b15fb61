// The child process of the kill test: commits one frame after another to the store in argv[1]
// and reports each frame on stdout once its commit has returned, until it is killed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/Log.h"
#include "store/PrefStore.h"

namespace {

// The kill test checks every key against the stored "frame", so keep the two in step.
void writeFrame(fb::PrefStore& store, std::int32_t f) {
  // Some commits wipe the table and rebuild it, which must be just as atomic.
  if (f % 10 == 0) store.deleteAll();
  store.setInt("frame", f);
  store.setInt("coins", f * 7);
  store.setFloat("sfx", static_cast<float>(f) / 1000.0f);
  store.setString("name", "frame-" + std::to_string(f));
  // What a player's game writes besides coins: a volume, a level unlocked, a bus bought.
  store.setFloat("music", static_cast<float>(f) / 2000.0f);
  store.setInt("M0levelUnlocked" + std::to_string(f % 10), 1);
  if (f % 10 < 6) store.setInt("InventoryItemUnlocked" + std::to_string(f % 10), 1);
  // Long enough to spill onto overflow pages, so one commit changes many pages.
  for (int part = 0; part < 4; ++part) {
    const auto size = static_cast<std::size_t>(4000 + f * (part + 1) % 8000);
    store.setString("route." + std::to_string(part),
                    std::string(size, static_cast<char>('a' + f % 26)));
  }
  if (f % 3 == 0) {
    store.deleteKey("bonus");
  } else {
    store.setInt("bonus", f);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: prefstore_writer DIR\n", stderr);
    return 2;
  }
  fb::Log log;
  log.setSink([](const fb::LogLine& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
  auto store = fb::PrefStore::open(argv[1], log);
  if (!store->persistent()) return 3;
  // Continues from what an earlier, killed writer left, so repeated kills keep advancing.
  for (std::int32_t f = store->getInt("frame") + 1;; ++f) {
    writeFrame(*store, f);
    if (!store->commit()) continue;
    std::printf("%d\n", f);
    std::fflush(stdout);
  }
}

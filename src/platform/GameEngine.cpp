/*
 * Fills the base engine's service table at construction: audio, save store, Java bridge, app
 * backend, physics and ads. The order matters, because physics is built on the contact queue and
 * ads on the SDK thread, so those two are added first.
 */
#include "platform/GameEngine.h"

#include <memory>

#include "platform/AdsSdk.h"
#include "platform/AppBackend.h"
#include "platform/ContactQueue.h"
#include "platform/JavaBridge.h"
#include "platform/PhysicsWorld.h"
#include "platform/PrefStore.h"
#include "platform/SdkThread.h"
#include "platform/SilentAudioBackend.h"

namespace fb {

GameEngine::GameEngine(GameOptions options) : Engine(EngineOptions{options.seed, options.online}) {
  Services& table = services();
  table.add<AudioBackend>(std::make_unique<SilentAudioBackend>(clock()));
  // Without a data folder the store lives in memory only.
  table.add(options.dataDir ? PrefStore::open(*options.dataDir, log(), options.firstRunKeys)
                            : PrefStore::inMemory(log()));
  table.add(std::make_unique<JavaBridge>(log(), options.dataDir));
  table.add(std::make_unique<AppBackend>());
  ContactQueue& contacts = table.add(std::make_unique<ContactQueue>());
  table.add(std::make_unique<PhysicsWorld>(contacts));
  SdkThread& thread = table.add(std::make_unique<SdkThread>(clock()));
  table.add(std::make_unique<AdsSdk>(thread, mainLoop(), options.seed, options.ads));
}

}  // namespace fb

/*
 * Fills the engine's service table in its constructor. Order matters where one service is handed
 * to another: the contact queue comes before the physics world, and the SDK thread before the ads
 * SDK.
 */
#include "host/GameEngine.h"

#include <memory>

#include "physics/ContactQueue.h"
#include "physics/PhysicsWorld.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/SdkThread.h"
#include "sdk/backend/AppBackend.h"
#include "sdk/java/JavaBridge.h"
#include "sound/SilentAudioBackend.h"
#include "store/PrefStore.h"

namespace fb {

GameEngine::GameEngine(GameOptions options) : Engine(EngineOptions{options.seed, options.online}) {
  Services& table = services();
  // Registered as AudioBackend, not as the silent class, so users depend only on the interface.
  table.add<AudioBackend>(std::make_unique<SilentAudioBackend>(clock()));
  // With no dataDir the store lives in memory and firstRunKeys goes unused.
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

#pragma once

#include <string>

namespace fb {

class Engine;
class World;
struct GameContent;

/// The game's scene list, in order: Splash, MainMenu and the four driving scenes.
class GameScenes {
 public:
  /// Registers every scene's builder with the engine. `content` must outlive the engine.
  static void registerAll(Engine& engine, const GameContent& content);
  /// The objects the first scene keeps alive across loads (the game's services). A run that
  /// starts in another scene builds them first, as a normal launch would.
  static void buildPersistent(World& world);
  /// The driving scene a mode index is played in.
  static std::string sceneForMode(int mode);
};

}  // namespace fb

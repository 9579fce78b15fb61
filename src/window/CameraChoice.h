#pragma once

namespace fb {

class Log;
class PrefStore;

/// Where the player drives from: behind the bus or in the driver's seat.
enum class ChaseStyle { Behind, Driver };

/// The player's choice of driving view, kept in the save store under `camera.view` ("chase" or
/// "driver"). A stored value of another kind or word is a log line and the view behind the bus.
class CameraChoice {
 public:
  static constexpr const char* kKey = "camera.view";

  static ChaseStyle load(const PrefStore& store, Log& log);
  static void save(PrefStore& store, ChaseStyle style);
  /// The other view, for the camera key.
  static ChaseStyle next(ChaseStyle style);
  static const char* word(ChaseStyle style);
};

}  // namespace fb

#pragma once

namespace fb {

/// The graphics the player picks in the settings: a quality level of their own, or Auto, where
/// the memory monitor sets it as the device's memory allows. Choices are the levels themselves
/// (0 Low, 1 Medium, 2 High) and Auto after them.
class GraphicsQuality {
 public:
  static constexpr int kLow = 0;
  static constexpr int kMedium = 1;
  static constexpr int kHigh = 2;
  static constexpr int kAuto = 3;

  static bool valid(int choice) { return choice >= kLow && choice <= kAuto; }
  /// The choice after `choice`, round: Low, Medium, High, Auto, Low...
  static int next(int choice) { return valid(choice) ? (choice + 1) % (kAuto + 1) : kAuto; }
  /// What the settings' button says: "Graphics: Medium".
  static const char* caption(int choice);
  /// Puts the choice on the device: a level of the player's own, which the memory monitor then
  /// leaves alone, or Auto, which hands the level back to the monitor (it sets it on its next
  /// reading).
  static void apply(int choice);
};

}  // namespace fb

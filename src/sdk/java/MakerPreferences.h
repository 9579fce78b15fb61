#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "sdk/java/JavaCallRecord.h"
#include "sdk/java/JavaHost.h"
#include "sdk/java/MakerPreferenceFile.h"

namespace fb {

class Log;

/// The maker's `com.korvane.pref.AppPreferences`: `getInstance(activity)` gives its one object, a
/// key-value store of its own (`getString`/`getInt`/`getFloat` with a default, `putString`/
/// `putInt`/`putFloat`, `contains`, `remove`, `clear`, and `apply`, which writes it to
/// `MakerPreferenceFile`). A value read as another type than it was stored gives the default.
/// Each call is recorded.
class MakerPreferences final : public JavaHost,
                               public std::enable_shared_from_this<MakerPreferences> {
 public:
  static constexpr std::string_view kClassName = "com.korvane.pref.AppPreferences";

  MakerPreferences(std::shared_ptr<JavaCallRecord> record, Log& log,
                   std::optional<std::filesystem::path> file);

  std::string_view className() const override { return kClassName; }
  std::optional<JavaValue> callStatic(std::string_view method, JavaArgs args) override;
  std::optional<JavaValue> call(std::string_view method, JavaArgs args) override;

 private:
  std::optional<JavaValue> read(std::string_view method, JavaArgs args);
  std::optional<JavaValue> write(std::string_view method, JavaArgs args);
  /// Read on first use, so a game that never asks for the store leaves its file alone.
  MakerPreferenceFile& store();

  std::shared_ptr<JavaCallRecord> record_;
  Log& log_;
  std::optional<std::filesystem::path> file_;
  std::optional<MakerPreferenceFile> store_;
};

}  // namespace fb

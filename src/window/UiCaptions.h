#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace fb {

class Log;

/// What the UI shows for an object the scenes give no words of its own, from a designer's
/// table (`data/ui/captions.json`): a button's or a slider's caption and icon by the object's
/// name, and how an image's sprite is drawn (an icon, or a shape such as a bar). A missing or
/// broken table leaves captions empty, with a log line: never an object's name.
class UiCaptions {
 public:
  struct Entry {
    std::string caption;
    /// An icon of the theme's.
    std::string icon;
    /// The icon stands for the caption where the icon font is there.
    bool iconOnly = false;
    /// How a sprite is drawn when it has no icon: `bar`, or a plain tile.
    std::string shape;
  };

  static UiCaptions load(const std::filesystem::path& file, Log& log);

  /// The entry for the object `name`, empty when the table has none.
  const Entry& object(const std::string& name) const { return find(objects_, name); }
  /// The entry for a sprite, empty when the table has none.
  const Entry& sprite(const std::string& name) const { return find(sprites_, name); }

 private:
  static const Entry& find(const std::map<std::string, Entry>& in, const std::string& name);

  std::map<std::string, Entry> objects_;
  std::map<std::string, Entry> sprites_;
};

}  // namespace fb

#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace fb {

class Log;

/// How the UI looks, in one place: its fonts, palette, sizes and icons, read from a designer's
/// file (`data/ui/theme.json`). What the file leaves out or gets wrong keeps the built-in value,
/// with a log line; a missing or broken file leaves them all.
struct Theme {
  struct Fonts {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// Font Awesome 4.7, merged into both: its glyphs are the icons.
    std::string icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    /// Rasterised this big, so that scaled down it stays sharp.
    float pixels = 40.0f;
  };
  /// Colours as ImGui's packed 32-bit RGBA.
  struct Colors {
    unsigned text = 0xFFFFFFFF;
    unsigned textDim = 0xFFE0D0C8;
    unsigned textOnLight = 0xFF33231B;
    unsigned shadow = 0x99000000;
    unsigned backdrop = 0xA80F0805;
    unsigned card = 0xF738261C;
    unsigned cardEdge = 0xFF664A3B;
    unsigned cardTitle = 0xFF5AD2FF;
    unsigned button = 0xFFE17D2F;
    unsigned buttonHover = 0xFFF0934A;
    unsigned buttonPressed = 0xFFB35F1F;
    unsigned buttonDisabled = 0xFF66524A;
    unsigned buttonEdge = 0x40FFFFFF;
    unsigned focus = 0xFF5AD2FF;
    unsigned control = 0xC038261C;
    unsigned barTrack = 0xB020120C;
    unsigned barFill = 0xFF6AC452;
    unsigned image = 0xE0503621;
    /// Behind lettering that stands straight on the screen.
    unsigned plate = 0x8C1A110B;
  };
  /// Reference pixels (of the 1280x720 screen the layouts are written for).
  struct Sizes {
    float text = 26.0f;
    float title = 40.0f;
    float button = 28.0f;
    /// Lettering shrinks to fit its box down to this, then wraps.
    float floor = 14.0f;
    float radius = 12.0f;
    float cardRadius = 22.0f;
    float shadow = 4.0f;
    float focusWidth = 4.0f;
  };
  /// A Font Awesome glyph (as UTF-8), and what stands for it without the icon font.
  struct Icon {
    std::string glyph;
    std::string text;
  };

  Fonts fonts;
  Colors colors;
  Sizes sizes;
  std::map<std::string, Icon> icons;

  /// The theme of `file`, the built-in one where the file falls short (each fault logged).
  static Theme load(const std::filesystem::path& file, Log& log);
  /// `#rrggbb` or `#rrggbbaa` packed as ImGui packs it; nothing for anything else.
  static bool parseColor(const std::string& hex, unsigned& out);
  /// The UTF-8 of a code point.
  static std::string utf8(unsigned codePoint);
};

}  // namespace fb

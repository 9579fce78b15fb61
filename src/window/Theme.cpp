/*
 * Builds a theme by starting from the built-in values and overwriting, entry by entry, those a
 * JSON file sets acceptably. `load` parses the file and hands each section that is an object to
 * one `Reader`, which checks types and ranges and logs what it refuses. Colours and sizes go
 * through tables pairing a JSON name with a member pointer, so one loop serves each section.
 */
#include "window/Theme.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"

namespace fb {

namespace {
using Json = nlohmann::json;

// Each colour the file may set, by its name there.
const std::pair<const char*, unsigned Theme::Colors::*> kColors[] = {
    {"text", &Theme::Colors::text},
    {"textDim", &Theme::Colors::textDim},
    {"textOnLight", &Theme::Colors::textOnLight},
    {"shadow", &Theme::Colors::shadow},
    {"backdrop", &Theme::Colors::backdrop},
    {"card", &Theme::Colors::card},
    {"cardEdge", &Theme::Colors::cardEdge},
    {"cardTitle", &Theme::Colors::cardTitle},
    {"button", &Theme::Colors::button},
    {"buttonHover", &Theme::Colors::buttonHover},
    {"buttonPressed", &Theme::Colors::buttonPressed},
    {"buttonDisabled", &Theme::Colors::buttonDisabled},
    {"buttonEdge", &Theme::Colors::buttonEdge},
    {"focus", &Theme::Colors::focus},
    {"control", &Theme::Colors::control},
    {"barTrack", &Theme::Colors::barTrack},
    {"barFill", &Theme::Colors::barFill},
    {"image", &Theme::Colors::image},
    {"plate", &Theme::Colors::plate},
};

// `sizes` walks this table, not the JSON: a field without a row here cannot be set from the file,
// and an unknown name in the file is passed over without a log line.
const std::pair<const char*, float Theme::Sizes::*> kSizes[] = {
    {"text", &Theme::Sizes::text},     {"title", &Theme::Sizes::title},
    {"button", &Theme::Sizes::button}, {"floor", &Theme::Sizes::floor},
    {"radius", &Theme::Sizes::radius}, {"cardRadius", &Theme::Sizes::cardRadius},
    {"shadow", &Theme::Sizes::shadow}, {"focusWidth", &Theme::Sizes::focusWidth},
};

class Reader {
 public:
  Reader(const std::string& file, Log& log) : file_(file), log_(log) {}
  void bad(const std::string& what) { log_.error("theme: " + file_ + ": " + what + ", kept"); }

  void fonts(const Json& j, Theme::Fonts& f) {
    // The pairs are copies, but `field` points into `f`, so writing through it changes the theme
    // itself.
    for (auto [key, field] : {std::pair{"regular", &f.regular}, std::pair{"bold", &f.bold},
                              std::pair{"icons", &f.icons}}) {
      if (!j.contains(key)) continue;
      if (j[key].is_string())
        *field = j[key].get<std::string>();
      else
        bad(std::string("fonts.") + key + " is not a path");
    }
    if (j.contains("pixels")) {
      // The type is tested first: `get<float>` throws on a string, which would end the whole load
      // instead of refusing this one entry.
      if (j["pixels"].is_number() && j["pixels"].get<float>() >= 8.0f &&
          j["pixels"].get<float>() <= 128.0f)
        f.pixels = j["pixels"].get<float>();
      else
        bad("fonts.pixels is not from 8 to 128");
    }
  }
  void colors(const Json& j, Theme::Colors& c) {
    for (const auto& [key, field] : kColors) {
      if (!j.contains(key)) continue;
      unsigned value = 0;
      if (j[key].is_string() && Theme::parseColor(j[key].get<std::string>(), value))
        c.*field = value;
      else
        bad(std::string("colors.") + key + " is not #rrggbb or #rrggbbaa");
    }
  }
  void sizes(const Json& j, Theme::Sizes& s) {
    for (const auto& [key, field] : kSizes) {
      if (!j.contains(key)) continue;
      if (j[key].is_number() && j[key].get<float>() >= 0.0f && j[key].get<float>() <= 200.0f)
        s.*field = j[key].get<float>();
      else
        bad(std::string("sizes.") + key + " is not from 0 to 200");
    }
  }
  void icons(const Json& j, std::map<std::string, Theme::Icon>& out) {
    for (const auto& [name, icon] : j.items()) {
      const Json* glyph = icon.is_object() && icon.contains("glyph") ? &icon["glyph"] : nullptr;
      unsigned code = 0;
      // The leading 0 gives `stoul` a digit to read whatever follows: "zz" comes out as 0 and is
      // refused by the range below, just as a missing glyph is, rather than throwing.
      if (glyph && glyph->is_string())
        code = std::stoul("0" + glyph->get<std::string>(), nullptr, 16);
      if (code < 0xF000 || code > 0xF2FF) {
        bad("icons." + name + " has no glyph of Font Awesome 4.7 (f000 to f2ff)");
        continue;
      }
      std::string text = icon.contains("text") && icon["text"].is_string()
                             ? icon["text"].get<std::string>()
                             : std::string();
      out[name] = Theme::Icon{Theme::utf8(code), text};
    }
  }

 private:
  std::string file_;
  Log& log_;
};
}  // namespace

Theme Theme::load(const std::filesystem::path& file, Log& log) {
  Theme theme;
  std::ifstream in(file);
  // With exceptions turned off, bad JSON yields a discarded value; that and the null of an
  // unopened file both fail `is_object`, so they share one exit.
  Json j = in ? Json::parse(in, nullptr, false) : Json();
  if (!j.is_object()) {
    log.error("theme: cannot read " + file.string() + " as JSON: the built-in look is used");
    return theme;
  }
  Reader read(file.string(), log);
  // Catches what the reader's own checks let throw, such as a glyph with too many digits for
  // `stoul`. Entries set before the throw stay set; those after it are not read.
  try {
    if (j.contains("fonts") && j["fonts"].is_object()) read.fonts(j["fonts"], theme.fonts);
    if (j.contains("colors") && j["colors"].is_object()) read.colors(j["colors"], theme.colors);
    if (j.contains("sizes") && j["sizes"].is_object()) read.sizes(j["sizes"], theme.sizes);
    if (j.contains("icons") && j["icons"].is_object()) read.icons(j["icons"], theme.icons);
  } catch (const std::exception& e) {
    log.error("theme: " + file.string() + ": " + e.what() + ": the rest is built in");
  }
  return theme;
}

bool Theme::parseColor(const std::string& hex, unsigned& out) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return false;
  unsigned channels[4] = {0, 0, 0, 255};
  // Seven characters give three pairs and leave alpha at its preset 255; nine give four.
  for (std::size_t i = 0; i < (hex.size() - 1) / 2; ++i) {
    const std::string pair = hex.substr(1 + 2 * i, 2);
    // `stoul` alone would take "1g" as 1, so both characters are checked first.
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    channels[i] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
  }
  // Red goes in the lowest byte: "#2f7de1" becomes 0xFFE17D2F. `out` is written only here, so a
  // refused string leaves it untouched.
  out = channels[0] | channels[1] << 8 | channels[2] << 16 | channels[3] << 24;
  return true;
}

std::string Theme::utf8(unsigned code) {
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else if (code < 0x800) {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Three bytes hold 16 bits, enough for the icon range: 0xF015 becomes EF 80 95.
    s += static_cast<char>(0xE0 | (code >> 12));
    s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

}  // namespace fb

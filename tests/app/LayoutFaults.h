#pragma once

// What a player would mind on a screen, read from one `dump ui`: two things drawn over each
// other, lettering spilling out of its box or the window, a caption that is a programmer's name,
// and a button no press can reach.

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fb::test {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // With a pixel's slack for rounding.
  bool contains(const Box& o) const {
    return o.x >= x - 1 && o.y >= y - 1 && o.x + o.w <= x + w + 1 && o.y + o.h <= y + h + 1;
  }
  // Overlapping by more than a sliver: two pixels each way.
  bool overlaps(const Box& o) const {
    int across = std::min(x + w, o.x + o.w) - std::max(x, o.x);
    int down = std::min(y + h, o.y + o.h) - std::max(y, o.y);
    return across > 2 && down > 2;
  }
};

/// One `dump ui` line read back.
struct Drawn {
  std::string kind, name, text, state, shows;
  Box box, lettering;
  bool clicks = false;

  bool hasLettering() const { return !lettering.empty(); }
  // What it printed.
  const std::string& says() const { return shows.empty() ? text : shows; }
  std::string describe() const { return kind + " " + name + " \"" + says() + "\""; }
  // Where it shows: a text by its lettering, anything else by its box.
  const Box& extent() const { return kind == "text" ? lettering : box; }
  bool visible() const { return !extent().empty(); }
};

inline std::optional<Drawn> readDrawn(const std::string& line) {
  static const std::regex shape(
      R"re(ui (\S+) (\S+) "((?:[^"\\]|\\.)*)" (-?\d+),(-?\d+),(-?\d+),(-?\d+) drawn=(?:none|(-?\d+),(-?\d+),(-?\d+),(-?\d+)) clicks=([01])(?: state=(\S+))?(?: shows="((?:[^"\\]|\\.)*)")?)re");
  std::smatch m;
  if (!std::regex_match(line, m, shape)) return std::nullopt;
  auto box = [&m](int from) {
    if (!m[from].matched) return Box{};
    return Box{std::stoi(m[from]), std::stoi(m[from + 1]), std::stoi(m[from + 2]),
               std::stoi(m[from + 3])};
  };
  return Drawn{m[1], m[2], m[3], m[13], m[14], box(4), box(8), m[12] == "1"};
}

/// A name as code writes it, not a word a player reads: CamelCase, snake_case or dotted, with
/// no space. An icon, `[name]` in a dump, is not read as a word.
inline bool isIdentifier(std::string s) {
  for (std::size_t open; (open = s.find('[')) != std::string::npos;) {
    std::size_t close = s.find(']', open);
    if (close == std::string::npos) break;
    s.erase(open, close - open + 1);
  }
  if (s.size() < 3 || s.find(' ') != std::string::npos) return false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char a = s[i - 1];
    char b = s[i];
    bool camel =
        std::islower(static_cast<unsigned char>(a)) && std::isupper(static_cast<unsigned char>(b));
    bool joined = (a == '_' || a == '.') && std::isalpha(static_cast<unsigned char>(b));
    if (camel || joined) return true;
  }
  return false;
}

/// The faults of one screen, `where` prefixing each. The first line is the window's.
inline std::vector<std::string> layoutFaults(const std::vector<Drawn>& drawn,
                                             const std::string& where) {
  std::vector<std::string> faults;
  if (drawn.empty() || drawn[0].kind != "window") return {where + ": no window line"};
  const Box window = drawn[0].box;
  // A screen-wide backdrop starts a layer: what lies beneath it is out of play.
  std::vector<int> layer(drawn.size(), 0);
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    bool backdrop = (drawn[i].kind == "image" || drawn[i].kind == "ad") &&
                    drawn[i].box.contains(window) && window.contains(drawn[i].box);
    layer[i] = layer[i - 1] + (backdrop ? 1 : 0);
  }
  auto fault = [&](const std::string& what) {
    std::string line = where + ": " + what;
    if (std::find(faults.begin(), faults.end(), line) == faults.end()) faults.push_back(line);
  };
  for (std::size_t i = 1; i < drawn.size(); ++i) {
    const Drawn& a = drawn[i];
    if (!a.visible()) continue;
    if (a.hasLettering() && a.kind != "slider" && !a.box.contains(a.lettering)) {
      fault("text overflows its box: " + a.describe());
    }
    if (!window.contains(a.extent()) || (a.hasLettering() && !window.contains(a.lettering))) {
      fault("outside the window: " + a.describe());
    }
    if (a.hasLettering() && isIdentifier(a.says())) fault("caption is a name: " + a.describe());
    if (a.kind == "image" && a.hasLettering() && a.says() == a.text) {
      fault("sprite drawn as its name: " + a.describe());
    }
    if (a.kind == "button" && !a.clicks && a.state != "disabled" && layer[i] == layer.back()) {
      fault("no click reaches " + a.describe());
    }
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const Drawn& b = drawn[j];
      if (!b.visible() || layer[j] != layer[i]) continue;
      bool nested = a.extent().contains(b.extent()) || b.extent().contains(a.extent());
      if (a.extent().overlaps(b.extent()) && !nested) {
        fault("overlap: " + a.describe() + " and " + b.describe());
      } else if (a.hasLettering() && b.hasLettering() && a.lettering.overlaps(b.lettering)) {
        fault("text over text: " + a.describe() + " and " + b.describe());
      }
    }
  }
  return faults;
}

}  // namespace fb::test

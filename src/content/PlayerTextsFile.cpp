/*
 * Loads the player's texts from two JSON files, each through a ContentReader of its own, so a
 * failure in one leaves the texts of the other in place. Entries are checked one by one: a bad
 * entry becomes an error line and the good ones around it are kept.
 */
#include "content/PlayerTextsFile.h"

#include "content/ContentReader.h"

namespace fb {

namespace {
// The texts listed under `field`, each an entry named "<item> <n>" in its errors.
std::vector<std::string> lines(ContentReader& in, const nlohmann::json& j, const char* field,
                               const std::string& item) {
  std::vector<std::string> out;
  const nlohmann::json& list = in.array(j, field, "");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // An empty string is refused here like a wrong type, whereas the hints below accept one. The
    // error counts from 1, so list[0] is "tip 1".
    if (list[i].is_string() && !list[i].get<std::string>().empty()) {
      out.push_back(list[i].get<std::string>());
    } else {
      in.error(item + " " + std::to_string(i + 1), field, "is not a text");
    }
  }
  return out;
}

void readTips(const std::filesystem::path& file, Log& log, PlayerTexts& texts) {
  ContentReader in(log, file);
  if (std::optional<nlohmann::json> j = in.parse()) texts.tips = lines(in, *j, "tips", "tip");
}

void readHints(const std::filesystem::path& file, Log& log, PlayerTexts& texts) {
  ContentReader in(log, file);
  std::optional<nlohmann::json> j = in.parse();
  if (!j) return;
  // Read before the check on "hints", so a broken hints object does not cost the driving lines.
  texts.howToDrive = lines(in, *j, "howToDrive", "line");
  auto hints = j->find("hints");
  if (hints == j->end() || !hints->is_object()) {
    in.error("", "hints", "is missing or not an object");
    return;
  }
  // The JSON object iterates in sorted key order, so the hints do not keep the order of the file.
  for (const auto& [moment, text] : hints->items()) {
    if (text.is_string()) {
      texts.hints.emplace_back(moment, text.get<std::string>());
    } else {
      in.error("hint " + moment, "hints", "is not a text");
    }
  }
}
}  // namespace

PlayerTexts PlayerTextsFile::load(const std::filesystem::path& dir, Log& log) {
  PlayerTexts texts;
  readTips(dir / "tips.json", log, texts);
  readHints(dir / "hints.json", log, texts);
  return texts;
}

}  // namespace fb

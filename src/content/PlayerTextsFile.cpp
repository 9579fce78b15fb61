#include "content/PlayerTextsFile.h"

#include "content/ContentReader.h"

namespace fb {

namespace {
void readTips(const std::filesystem::path& file, Log& log, PlayerTexts& texts) {
  ContentReader in(log, file);
  std::optional<nlohmann::json> j = in.parse();
  if (!j) return;
  const nlohmann::json& tips = in.array(*j, "tips", "");
  for (std::size_t i = 0; i < tips.size(); ++i) {
    if (tips[i].is_string() && !tips[i].get<std::string>().empty()) {
      texts.tips.push_back(tips[i].get<std::string>());
    } else {
      in.error("tip " + std::to_string(i + 1), "tips", "is not a text");
    }
  }
}

void readHints(const std::filesystem::path& file, Log& log, PlayerTexts& texts) {
  ContentReader in(log, file);
  std::optional<nlohmann::json> j = in.parse();
  if (!j) return;
  texts.howToDrive = in.text(*j, "howToDrive", "", "");
  auto hints = j->find("hints");
  if (hints == j->end() || !hints->is_object()) {
    in.error("", "hints", "is missing or not an object");
    return;
  }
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

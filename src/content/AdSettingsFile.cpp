/*
 * Fills an AdSettings from the ads JSON through a single ContentReader, so that each problem
 * becomes an error line and reading goes on. Nothing but a failed parse ends the load early, and
 * then the defaults are returned; after that each field is read on its own and a bad one costs no
 * more than its own value. The list from AdManager::unitIdSettings() decides which unit ids exist:
 * it drives the reading and also exposes names that do not belong.
 */
#include "content/AdSettingsFile.h"

#include "ads/AdManager.h"
#include "content/ContentReader.h"
#include "sdk/ads/AdNetwork.h"

namespace fb {

namespace {
bool isSetting(const std::string& name) {
  for (const AdManager::UnitIdSetting& s : AdManager::unitIdSettings()) {
    if (name == s.name) return true;
  }
  return false;
}

void readUnitIds(ContentReader& in, const nlohmann::json& units, AdSettings& settings) {
  for (const AdManager::UnitIdSetting& s : AdManager::unitIdSettings()) {
    std::string id = in.text(units, s.name, "units", "");
    // An id written as an empty text passes without an error and leaves the slot empty; a missing
    // one was already reported by text().
    if (!id.empty() && !AdNetwork::isUnitId(id)) {
      in.error("units", s.name,
               "'" + id + "' is not an ad unit id of the form " + AdNetwork::kUnitIdForm +
                   ": the slot stays empty");
      id.clear();
    }
    // Each known setting gets an entry, if need be an empty one, while a file with no units object
    // leaves the map without keys.
    settings.unitIds[s.name] = id;
  }
  // The second pass goes from the file to the settings, so a misspelt name is reported itself and
  // not just as a missing field.
  for (const auto& [name, value] : units.items()) {
    if (!isSetting(name)) in.error("units", name, "is not an ad unit setting: ignored");
  }
}

AdsProfile network(ContentReader& in, const nlohmann::json& j) {
  std::string word = in.text(j, "network", "", "fill", /*required=*/false);
  if (std::optional<AdsProfile> profile = parseAdsProfile(word)) return *profile;
  in.error("", "network",
           "'" + word + "' is not a network profile (" + kAdsProfileWords + "): fill is used");
  return AdsProfile::Fill;
}

std::map<AdsProfile, double> interstitialCap(ContentReader& in, const nlohmann::json& j) {
  std::map<AdsProfile, double> caps;
  auto field = j.find("interstitialCap");
  if (field == j.end()) return caps;
  if (!field->is_object()) {
    in.error("", "interstitialCap", "expected an object of seconds by network profile: no cap");
    return caps;
  }
  for (const auto& [word, seconds] : field->items()) {
    std::optional<AdsProfile> profile = parseAdsProfile(word);
    if (!profile) {
      in.error("interstitialCap", word,
               std::string("is not a network profile (") + kAdsProfileWords + "): ignored");
    } else if (!seconds.is_number() || seconds.get<double>() < 0.0) {
      in.error("interstitialCap", word, "expected seconds, 0 or more: no cap");
    } else {
      // A cap of 0 is stored as an entry, unlike a refused value, which leaves its profile out of
      // the map.
      caps[*profile] = seconds.get<double>();
    }
  }
  return caps;
}

std::vector<std::string> houseAds(ContentReader& in, const nlohmann::json& j) {
  std::vector<std::string> creatives;
  for (const nlohmann::json& creative : in.array(j, "houseAds", "", /*required=*/false)) {
    if (creative.is_string()) {
      creatives.push_back(creative.get<std::string>());
    } else {
      in.error("", "houseAds", "expected a text: skipped");
    }
  }
  return creatives;
}
}  // namespace

AdSettings AdSettingsFile::load(const std::filesystem::path& file, Log& log) {
  AdSettings settings;
  ContentReader in(log, file);
  std::optional<nlohmann::json> j = in.parse();
  if (!j) return settings;
  auto units = j->find("units");
  if (units == j->end() || !units->is_object()) {
    in.error("", "units", "expected an object of ad unit ids: every ad slot stays empty");
  } else {
    readUnitIds(in, *units, settings);
  }
  settings.showDebugs = in.flag(*j, "showDebugs", "", false);
  settings.network = network(in, *j);
  settings.interstitialCap = interstitialCap(in, *j);
  settings.houseAds = houseAds(in, *j);
  return settings;
}

}  // namespace fb

// The ad settings file: the shipped one, and broken ones, each with its error line and a safe
// fallback.

#include "content/AdSettingsFile.h"

#include <gtest/gtest.h>

#include <map>

#include "ads/AdManager.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "sdk/ads/AdNetwork.h"
#include "support/TempDir.h"

namespace fb {
namespace {

// The tests load an ads.json, the shipped one or a small one written to a temporary folder, and
// compare the returned settings and the error lines in the log with what is expected. This helper
// picks out those lines for all of them. Two tables hold the faulty files: one varies only the
// interstitial caps, the other breaks the file as a whole, its unit ids or its network. Loading
// returns usable settings in each case, so a fault shows only in the log and in the fallback
// values.
std::vector<std::string> errors(const Log& log) {
  std::vector<std::string> found;
  for (const LogLine& line : log.lines()) {
    if (line.level == LogLine::Level::Error) found.push_back(line.text);
  }
  return found;
}

TEST(AdSettingsFile, TheShippedSettingsHoldSixteenIdsOfTheNetworksForm) {
  Log log;
  AdSettings settings = AdSettingsFile::load(GameContent::defaultDir() / "ads.json", log);
  EXPECT_EQ(errors(log), std::vector<std::string>{});
  ASSERT_EQ(settings.unitIds.size(), 16u);
  for (const auto& [name, id] : settings.unitIds) EXPECT_TRUE(AdNetwork::isUnitId(id)) << name;
  EXPECT_EQ(settings.network, AdsProfile::Fill);
  EXPECT_FALSE(settings.showDebugs);
  EXPECT_FALSE(settings.houseAds.empty());
  // The service's own cap test counts on the 50 s for fill in its shipped case, so a change to the
  // shipped file has to be made in both places.
  EXPECT_EQ(settings.interstitialCap,
            (std::map<AdsProfile, double>{{AdsProfile::Fill, 50.0}, {AdsProfile::Flaky, 90.0}}));
}

// The frequency cap by profile: what is good is kept, each bad entry is one error line and gives
// no cap.
struct CapCase {
  const char* name;
  // The JSON text of the field's value; an empty string leaves the whole field out of the file.
  const char* field;
  std::map<AdsProfile, double> caps;
  const char* error;  // the end of the one error line, or nullptr
};

// PrintToString also copes with a null error, which must not be streamed directly as a C string.
void PrintTo(const CapCase& c, std::ostream* os) {
  *os << c.name << ": " << ::testing::PrintToString(c.field) << " keeps";
  for (const auto& [profile, seconds] : c.caps) *os << ' ' << toString(profile) << '=' << seconds;
  *os << ", error " << ::testing::PrintToString(c.error);
}

class InterstitialCapSetting : public ::testing::TestWithParam<CapCase> {};

TEST_P(InterstitialCapSetting, KeepsTheGoodEntriesAndReportsTheOthers) {
  const CapCase& c = GetParam();
  test::TempDir dir;
  // The separating comma belongs to the optional part, so both forms are valid JSON: a field of 60
  // gives {"interstitialCap": 60, "units": {}}, an empty one gives {"units": {}}.
  std::string field = c.field[0] ? std::string("\"interstitialCap\": ") + c.field + ", " : "";
  std::string units = "\"units\": {}";
  dir.write("ads.json", "{" + field + units + "}");
  Log log;
  AdSettings settings = AdSettingsFile::load(dir.path() / "ads.json", log);
  EXPECT_EQ(settings.interstitialCap, c.caps);
  std::vector<std::string> lines;
  // The empty units object causes errors of its own for the missing ids, so only lines that name
  // the cap field are counted.
  for (const std::string& line : errors(log)) {
    if (line.find("interstitialCap") != std::string::npos) lines.push_back(line);
  }
  if (!c.error) {
    EXPECT_EQ(lines, std::vector<std::string>{});
  } else {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.error), std::string::npos) << lines[0];
  }
}

// A bad entry costs only itself: with fill at -5 and flaky at 20, flaky keeps its cap and fill has
// none. A value that is not an object gives no caps at all.
INSTANTIATE_TEST_SUITE_P(
    Caps, InterstitialCapSetting,
    ::testing::Values(
        CapCase{"Absent", "", {}, nullptr},
        CapCase{"TwoProfiles",
                R"({"fill": 60, "flaky": 30.5})",
                {{AdsProfile::Fill, 60.0}, {AdsProfile::Flaky, 30.5}},
                nullptr},
        CapCase{"NotAnObject", "60", {}, "field 'interstitialCap': expected an object of seconds"},
        CapCase{"AnUnknownProfile",
                R"({"fill": 60, "sometimes": 10})",
                {{AdsProfile::Fill, 60.0}},
                "interstitialCap: field 'sometimes': is not a network profile"},
        CapCase{"ANegativeCap",
                R"({"fill": -5, "flaky": 20})",
                {{AdsProfile::Flaky, 20.0}},
                "interstitialCap: field 'fill': expected seconds, 0 or more: no cap"},
        CapCase{"NotANumber", R"({"fill": "a minute"})", {}, "expected seconds, 0 or more"}),
    [](const auto& test) { return std::string(test.param.name); });

struct Broken {
  const char* name;
  // An owned string, because several cases put their text together with units() when the table is
  // made.
  std::string text;       // the file; empty: there is no file
  const char* error;      // the end of the one error line
  const char* emptySlot;  // a setting left empty, or nullptr
  AdsProfile network;
};

void PrintTo(const Broken& b, std::ostream* os) {
  *os << b.name << ": " << ::testing::PrintToString(b.text) << ", error "
      << ::testing::PrintToString(b.error) << ", empty " << ::testing::PrintToString(b.emptySlot)
      << ", network " << toString(b.network);
}

class BrokenAdSettings : public ::testing::TestWithParam<Broken> {};

// Every unit id setting with a good id, but `rewardedHf` for that one (left out when empty), and
// `extra` entries.
std::string units(const std::string& rewardedHf, const std::string& extra = "") {
  // With no arguments that add or drop anything, the result has one entry for each setting the
  // service declares, so a new setting is covered without a change here.
  std::string text = "{" + extra;
  for (const AdManager::UnitIdSetting& s : AdManager::unitIdSettings()) {
    std::string id =
        std::string(s.name) == "rewardedHfId" ? rewardedHf : "fbx-pub-0123456789abcdef/0000000001";
    // Skipped before the comma is written, so leaving an id out can't produce a doubled or
    // trailing comma.
    if (id.empty()) continue;
    // More than the opening brace means an entry is already there, and that includes `extra`: an
    // extra bannerLfId is followed by a comma before the first real setting.
    if (text.size() > 1) text += ", ";
    text += "\"" + std::string(s.name) + "\": \"" + id + "\"";
  }
  return text + "}";
}

TEST_P(BrokenAdSettings, AreReportedAndFallBackToWhatIsSafe) {
  const Broken& b = GetParam();
  test::TempDir dir;
  std::filesystem::path file = dir.path() / "ads.json";
  if (!b.text.empty()) dir.write("ads.json", b.text);
  Log log;
  AdSettings settings = AdSettingsFile::load(file, log);
  std::vector<std::string> lines = errors(log);
  // Exactly one line is required even when no id could be read: a missing or unparsable file is
  // reported once, not once for each slot. It is an ASSERT because lines[0] is read below.
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no error" : lines.back());
  // The line has to begin with the file's full path, so that a reader of the log knows which file
  // to mend.
  EXPECT_EQ(lines[0].rfind(file.string() + ": ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(b.error), std::string::npos) << lines[0];
  if (b.emptySlot) {
    // Indexing gives an empty string for an absent name as well, so a setting that was left out
    // and one stored empty both count as an empty slot.
    EXPECT_EQ(settings.unitIds[b.emptySlot], "");
  }
  EXPECT_EQ(settings.network, b.network);
}

// The faults are independent of each other: NoUnits still takes nofill from its file, and an
// unknown network falls back to fill without touching the ids. Where no slot is named, the case
// checks only the error line and the network.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAdSettings,
    ::testing::Values(
        Broken{"Missing", "", "cannot be read", "rewardedHfId", AdsProfile::Fill},
        Broken{"NotJson", "{ units: ", "is not a JSON object", "rewardedHfId", AdsProfile::Fill},
        Broken{"NoUnits", R"({"network": "nofill"})",
               "field 'units': expected an object of ad unit ids: every ad slot stays empty",
               "bannerId", AdsProfile::NoFill},
        Broken{"AnIdOfAnotherForm", "{\"units\": " + units("ca-app-pub-1/2") + "}",
               "units: field 'rewardedHfId': 'ca-app-pub-1/2' is not an ad unit id of the form "
               "fbx-pub-XXXXXXXXXXXXXXXX/NNNNNNNNNN: the slot stays empty",
               "rewardedHfId", AdsProfile::Fill},
        Broken{"AMissingId", "{\"units\": " + units("") + "}",
               "units: field 'rewardedHfId': is missing", "rewardedHfId", AdsProfile::Fill},
        Broken{"AnUnknownSetting",
               "{\"units\": " +
                   units("fbx-pub-0123456789abcdef/0000000009", "\"bannerLfId\": \"x\"") + "}",
               "units: field 'bannerLfId': is not an ad unit setting: ignored", nullptr,
               AdsProfile::Fill},
        Broken{"AnUnknownNetwork",
               "{\"network\": \"sometimes\", \"units\": " +
                   units("fbx-pub-0123456789abcdef/0000000009") + "}",
               "field 'network': 'sometimes' is not a network profile (fill, nofill, flaky or "
               "off): fill is used",
               nullptr, AdsProfile::Fill}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace fb

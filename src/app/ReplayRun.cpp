/*
 * Copies a run's start between its options and a replay's header, both ways. Recording fills the
 * header from the options; playing checks the header first, then lays its values over the options
 * given. The content checksum is worked out by the same function on both sides, so the two can be
 * compared. An ad profile that was not chosen is written as -1, and so is a bus.
 */
#include "app/ReplayRun.h"

#include <vector>

#include "content/GameContent.h"
#include "replay/ContentChecksum.h"
#include "sdk/ads/AdsProfile.h"

namespace fb {

namespace {
constexpr int kAdsProfiles = 4;
}  // namespace

ReplayHeader ReplayRun::base(const RunOptions& options) {
  ReplayHeader header;
  header.seed = options.seed;
  header.ads = options.ads ? static_cast<int>(*options.ads) : -1;
  header.dt = options.dt;
  header.content = contentSum(options);
  return header;
}

// options.autoplay must be set: it is read without a check.
ReplayHeader ReplayRun::header(const RunOptions& options, int mode, int level) {
  ReplayHeader header = base(options);
  header.mode = mode;
  header.level = level;
  header.bus = options.bus.value_or(-1);
  header.coins = options.autoplay->coins;
  header.limited = options.autoplay->levelSeconds.has_value();
  return header;
}

std::uint64_t ReplayRun::contentSum(const RunOptions& options) {
  const std::filesystem::path shipped = GameContent::defaultDir();
  std::vector<std::filesystem::path> files = {shipped / "levels", shipped / "buses.json"};
  if (options.content) files.push_back(*options.content);
  return ContentChecksum::of(files);
}

std::optional<RunOptions> ReplayRun::options(const ReplayHeader& header, const RunOptions& given,
                                             std::string& error) {
  RunOptions run = given;
  if (header.content != contentSum(given)) {
    error = "it was recorded with other levels or buses than these";
    return std::nullopt;
  }
  // Profiles run from 0 to 3, so 4 is refused here, before the cast below.
  if (header.ads >= kAdsProfiles) {
    error = "it names an ad network this build does not have";
    return std::nullopt;
  }
  run.seed = header.seed;
  run.dt = header.dt;
  run.mode = header.mode;
  run.level = header.level;
  // A header's -1 leaves the bus given, while for the ads it clears the given profile.
  if (header.bus >= 0) run.bus = header.bus;
  run.ads = header.ads >= 0 ? std::optional(static_cast<AdsProfile>(header.ads)) : std::nullopt;
  run.autoplay.emplace();
  run.autoplay->coins = header.coins;
  // The tape ends the run; a recording cut short by time counts its level as driven.
  if (header.limited) run.autoplay->levelSeconds = 0.0;
  return run;
}

}  // namespace fb

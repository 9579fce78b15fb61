/*
 * Copies two text fields from a JSON file into MenuSettings, or returns the defaults when the file
 * cannot be parsed.
 */
#include "content/MenuSettingsFile.h"

#include "content/ContentReader.h"

namespace fb {

MenuSettings MenuSettingsFile::load(const std::filesystem::path& file, Log& log) {
  MenuSettings settings;
  ContentReader in(log, file);
  if (auto j = in.parse()) {
    settings.storeListingPrefix = in.text(*j, "storeListingPrefix", "", "");
    settings.developerPage = in.text(*j, "developerPage", "", "");
  }
  return settings;
}

}  // namespace fb

/*
 * Fills in the build's name, version and version code from a JSON resource when the service loads,
 * with defaults for absent fields.
 */
#include "kwlibrary/core/KWBuildSettingsInfo.h"

#include "kwlibrary/core/KWTableToFile.h"

namespace kw {

void KWBuildSettingsInfo::load() {
    const Value record = KWTableToFile::read("KWBuildSettings.json", Directory::Resource);
    appName = record["appName"].text().value_or("");
    version = record["version"].text().value_or("");
    versionCode = record["versionCode"].integer().value_or(0);
}

}  // namespace kw

#pragma once

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/core/KWVersion.h"

namespace kw::game {

// Identifiers and addresses that belong to a publisher's accounts are left empty.

KWConfig gameConfig();
KWSettingsConfig settingsConfig();
KWVersionConfig versionConfig();
KWTableToFileConfig tableToFileConfig();
KWFBConfig socialNetworkConfig();

}  // namespace kw::game

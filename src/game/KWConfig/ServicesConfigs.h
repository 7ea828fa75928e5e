#pragma once

#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"
#include "kwlibrary/KWPluginWrappers/KWGTM.h"
#include "kwlibrary/services/KWAnalytics.h"

namespace kw::game {

// Identifiers, keys and addresses that belong to a publisher's accounts are left empty.

KWAnalyticsConfig analyticsConfig();
KWTagsManagerConfig tagsManagerConfig();
KWAppTrackerConfig appTrackerConfig();

}  // namespace kw::game

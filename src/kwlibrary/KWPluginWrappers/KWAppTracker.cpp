/*
 * Finds the attribution plug-in on loading, starts it with the configured key and store id, and
 * passes later purchases on to it.
 */
#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"

#include "kwlibrary/core/KWConfig.h"

namespace kw {

void KWAppTracker::load() {
    // Leaving before the lookup keeps `plugin_` null, which also silences `logPurchase`.
    if (configKW().debug) return;
    plugin_ = plugins().find<KWNAppTracker>(KWNAppTracker::kPluginName);
    if (!plugin_) return;
    plugin_->init(serviceConfigOrDefault<KWAppTrackerConfig>().developerKey, configKW().appstoreID);
}

bool KWAppTracker::logPurchase(std::string_view productId, double price,
                               std::string_view currencyCode) {
    return plugin_ && plugin_->logPurchase(productId, price, currencyCode);
}

}  // namespace kw

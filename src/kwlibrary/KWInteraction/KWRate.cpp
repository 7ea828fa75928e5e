/*
 * Opens the native rate popup through its plug-in, and falls back on the Amazon store's web page.
 * `rate` starts with the same test as `canRate`, so the page is reached only if the popup fails to
 * show after that test, or in a debug build.
 */
#include "kwlibrary/KWInteraction/KWRate.h"

#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/net/Url.h"
#include "platform/services/Popups.h"
#include "platform/system/Device.h"

namespace kw::KWRate {

namespace {

Ref<RatePopup> findPopup() {
    return plugins().find<RatePopup>(RatePopup::kPluginName);
}

RateOptions popupOptions() {
    return {.iOSAppId = configKW().appstoreID,
            .nookAppEAN = configKW().nookAppEAN,
            .androidAppPackageName = configKW().androidBundle,
            .supportedAndroidStores = {KWStore().amazon ? "amazon" : "google"},
            .storePage = serviceConfigOrDefault<KWRatingConfig>().storePage};
}

bool openAmazonPage() {
    const std::string address = serviceConfigOrDefault<KWRatingConfig>().amazonStoreAddress;
    // Without a configured address, reports failure rather than opening a bare path.
    if (address.empty()) return false;
    return device().controls().openUrl(
        concat(address, "/gp/mas/dl/android?", encodeQuery({{"p", configKW().androidBundle}})));
}

}  // namespace

bool canRate() {
    const auto popup = findPopup();
    return configKW().debug || (popup && popup->canShow(popupOptions()));
}

bool rate() {
    if (!canRate()) return false;
    const auto popup = findPopup();
    // The popup may still be absent here, because a debug build passes the test above without one.
    if (popup && popup->show(popupOptions())) return true;
    return (KWStore().amazon && openAmazonPage()) || configKW().debug;
}

}  // namespace kw::KWRate

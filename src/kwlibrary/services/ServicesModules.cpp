#include "kwlibrary/services/ServicesModules.h"

#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"
#include "kwlibrary/KWPluginWrappers/KWGoogleAnalytics.h"
#include "kwlibrary/KWPluginWrappers/KWGooglePlus.h"
#include "kwlibrary/KWPluginWrappers/KWNativeInfo.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/services/KWGameNetwork.h"
#include "kwlibrary/services/KWInterAppCommunication.h"
#include "kwlibrary/services/KWLocalNotifications.h"
#include "kwlibrary/services/KWPush.h"
#include "kwlibrary/services/KWTagsManager.h"

namespace kw {

void defineServicesModules() {
    modules().define<KWAnalytics>();
    modules().define<KWGoogleAnalytics>();
    modules().define<KWTagsManager>();
    modules().define<KWGTM>();
    modules().define<KWAppTracker>();
    modules().define<KWLocalNotifications>();
    modules().define<KWPush>();
    modules().define<KWInterAppCommunication>();
    modules().define<KWGameNetwork>();
    modules().define<KWNativeInfo>();
    modules().define<KWGooglePlus>();
}

}  // namespace kw

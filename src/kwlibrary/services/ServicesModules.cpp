#include "kwlibrary/services/ServicesModules.h"

#include "kwlibrary/KWPluginWrappers/KWAppTracker.h"
#include "kwlibrary/KWPluginWrappers/KWGoogleAnalytics.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "kwlibrary/services/KWTagsManager.h"

namespace kw {

void defineServicesModules() {
    modules().define<KWAnalytics>();
    modules().define<KWGoogleAnalytics>();
    modules().define<KWTagsManager>();
    modules().define<KWGTM>();
    modules().define<KWAppTracker>();
}

}  // namespace kw

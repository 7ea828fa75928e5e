/*
 * Copies the app id out of KWFBConfig when the module loads, and hands it to the social network
 * plugin on each registerInstall that finds one.
 */
#include "kwlibrary/core/KWRegister.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWFBConfig.h"
#include "platform/services/SocialNetwork.h"

namespace kw {

void KWRegister::load() {
    appId_ = serviceConfigOrDefault<KWFBConfig>().appId;
}

void KWRegister::registerInstall() const {
    if (const auto library = plugins().find<SocialNetwork>(SocialNetwork::kPluginName)) {
        library->publishInstall(appId_);
    }
}

}  // namespace kw

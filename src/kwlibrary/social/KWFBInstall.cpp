/*
 * Picks up the app id and the native plug-in on loading, and hands the id to the plug-in when
 * asked; without a config the id is absent.
 */
#include "kwlibrary/social/KWFBInstall.h"

#include "kwlibrary/KWNatives/KWNFacebook.h"
#include "kwlibrary/KWNatives/NativePlugin.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWFBConfig.h"

namespace kw {

void KWFBInstall::load() {
    if (const auto* config = serviceConfig<KWFBConfig>()) appId_ = config->appId;
    plugin_ = findNativePlugin<KWNFacebook>();
}

void KWFBInstall::registerInstall() const {
    if (plugin_) plugin_->registerInstall(appId_);
}

}  // namespace kw

/*
 * Registers the social modules: two as classes, and two as sets of functions under their paths,
 * one of which also names the path of `KWFB`.
 */
#include "kwlibrary/social/SocialModules.h"

#include "kwlibrary/social/KWFB.h"
#include "kwlibrary/social/KWFBInstall.h"
#include "kwlibrary/social/KWFBService.h"
#include "kwlibrary/social/KWTwitter.h"

namespace kw {

void defineSocialModules() {
    modules().define<KWFB>();
    modules().define<KWFBInstall>();
    modules().defineFunctions(KWFBService::kModulePath, {std::string(KWFB::kModulePath)});
    modules().defineFunctions(KWTwitter::kModulePath);
}

}  // namespace kw

/*
 * Enters three service classes in the module registry by type, and the client that KWTwitterV1
 * calls by its module path.
 */
#include "kwlibrary/old/social/OldSocialModules.h"

#include "kwlibrary/old/social/KWFBV1.h"
#include "kwlibrary/old/social/KWFBV2.h"
#include "kwlibrary/old/social/KWTwitterV1.h"

namespace kw::old {

void defineOldSocialModules() {
    modules().define<KWFBV1>();
    modules().define<KWFBV2>();
    modules().define<KWTwitterV1>();
    modules().defineFunctions(TwitterV1::kModulePath);
}

}  // namespace kw::old

#include "kwlibrary/old/OldModules.h"

#include "kwlibrary/old/KWAnalyticsV1.h"
#include "kwlibrary/old/KWTransitionV1.h"
#include "kwlibrary/old/commerce/KWProductsDBV1.h"
#include "kwlibrary/old/commerce/KWTrialsManagerV1.h"
#include "kwlibrary/old/social/KWFBV1.h"
#include "kwlibrary/old/social/KWFBV2.h"
#include "kwlibrary/old/social/KWTwitterV1.h"
#include "kwlibrary/old/style/KWStyleV1.h"

namespace kw {

void defineOldModules() {
    modules().define<old::KWStyleV1>();
    modules().define<old::KWTransitionV1>();
    modules().define<old::KWFBV1>();
    modules().define<old::KWFBV2>();
    modules().defineFunctions(old::TwitterV1::kModulePath);
    modules().define<old::KWTwitterV1>();
    modules().define<old::KWAnalyticsV1>();
    modules().define<old::KWProductsDBV1>();
    modules().define<old::KWTrialsManagerV1>();
}

}  // namespace kw

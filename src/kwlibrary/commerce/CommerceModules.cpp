/*
 * Enters the commerce modules in the shared module registry, by type where there is a class and by
 * path where there are only functions. It only defines them and calls none of their own methods
 * here.
 */
#include "kwlibrary/commerce/CommerceModules.h"

#include "kwlibrary/commerce/KWAmazonIAP.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWDummyStore.h"
#include "kwlibrary/commerce/KWGoogleIAPv3.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWProductsDB.h"
#include "kwlibrary/commerce/KWPromo.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/commerce/KWShopTransaction.h"

namespace kw {

void defineCommerceModules() {
    ModuleRegistry& registry = modules();
    registry.define<KWCredits>();
    registry.define<KWProducts>();
    registry.define<KWProductsDB>();
    registry.define<KWRemoteIAP>();
    registry.define<KWShop>();
    registry.define<KWShopTransaction>();
    registry.define<KWGoogleIAPv3>();
    registry.define<KWAmazonIAP>();
    registry.define<KWDummyStore>();
    registry.define<KWPromo>();
    // These paths are written out because there is no class to supply them. The credits path is
    // taken from its class, so the two cannot drift apart.
    registry.defineFunctions("kwlibrary.KWTrialsManager", {std::string(KWCredits::kModulePath)});
    registry.defineFunctions("kwlibrary.KWUpgradableItems");
    registry.defineFunctions("kwlibrary.KWUpgradables");
}

}  // namespace kw

#pragma once

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWPromo.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"

namespace kw::game {

/// Takes the starting solutions from the tag manager's table "initialCredits". Throws when the
/// tag defaults hold no such table, and the credits then start with no configuration.
KWCreditsConfig creditsConfig();
/// The ten products. A store id is the app's bundle identifier and a suffix, in every store.
KWProductsConfig productsConfig();

// Addresses that belong to a publisher are left empty.
KWRemoteIAPConfig remoteProductsConfig();
KWPromoConfig promotionsConfig();

}  // namespace kw::game

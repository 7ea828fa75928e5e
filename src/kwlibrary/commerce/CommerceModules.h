#pragma once

namespace kw {

/// Defines the credits, the catalogues, the shop with its stores, and the promotions.
void defineCommerceModules();

}  // namespace kw

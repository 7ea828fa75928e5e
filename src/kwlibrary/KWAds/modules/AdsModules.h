#pragma once

namespace kw {

/// Defines the advertising service, its roles, pages and network bridges in the registry.
void defineAdsModules();

}  // namespace kw

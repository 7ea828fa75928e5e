#pragma once

namespace kw {

/// Defines analytics, the tag manager and their bridges.
void defineServicesModules();

}  // namespace kw

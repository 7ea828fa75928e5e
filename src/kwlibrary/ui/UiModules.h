#pragma once

namespace kw {

/// Defines the modules of this folder in the registry.
void defineUiModules();

}  // namespace kw

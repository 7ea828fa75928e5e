#pragma once

namespace kw {

/// Defines the modules of this folder in the running registry.
void defineProgressionModules();

}  // namespace kw

#pragma once

namespace kw {

/// Defines the gameplay kits in the running registry.
void defineKitsModules();

}  // namespace kw

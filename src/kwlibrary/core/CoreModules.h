#pragma once

namespace kw {

/// Defines the modules of this folder, and the finder of atlas descriptors.
void defineCoreModules();

}  // namespace kw

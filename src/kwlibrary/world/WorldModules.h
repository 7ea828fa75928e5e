#pragma once

namespace kw {

/// Defines the streaming stage, the tiled grid and the parallax group.
void defineWorldModules();

}  // namespace kw

#pragma once

namespace kw {

/// Defines every module of the library in the registry, and loads none. The game defines its
/// `KWConfig` first.
void defineLibraryModules();

/// Loads the library's core, in the order on which its modules rely.
void loadKWLibrary();

/// Loads the second batch: the social, game-service and progression modules.
void loadKW();

}  // namespace kw

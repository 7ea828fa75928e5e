#include "kwlibrary/KWLibrary.h"

#include "kwlibrary/core/KWConfig.h"

namespace kw {

void defineLibraryModules() {
    modules().redirections = libraryConfig().KWRequireConfig;
}

}  // namespace kw

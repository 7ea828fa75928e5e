/*
 * Registers the world modules, each of the later two naming the one it builds on.
 */
#include "kwlibrary/world/WorldModules.h"

#include "kwlibrary/world/KWStage.h"

namespace kw {

void defineWorldModules() {
    modules().define<Stages>();
    modules().defineFunctions("kwlibrary.KWGridController", {"kwlibrary.KWStage"});
    modules().defineFunctions("kwlibrary.KWParallax", {"kwlibrary.KWGridController"});
}

}  // namespace kw

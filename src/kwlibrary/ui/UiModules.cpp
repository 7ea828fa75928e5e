#include "kwlibrary/ui/UiModules.h"

#include "kwlibrary/ui/KWAudio.h"
#include "kwlibrary/ui/KWVibrate.h"

namespace kw {

void defineUiModules() {
    modules().define<KWAudio>();
    modules().define<KWVibrate>();
}

}  // namespace kw

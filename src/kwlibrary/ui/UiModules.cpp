/*
 * Registers the user interface modules, by type or, for those given just as a name, through
 * defineFunctions. The loop at the end adds the common prefix, so "KWEasing" becomes
 * "kwlibrary.KWEasing"; a name listed there must not carry the prefix itself.
 */
#include "kwlibrary/ui/UiModules.h"

#include "kwlibrary/ui/KWAudio.h"
#include "kwlibrary/ui/KWColorTransition.h"
#include "kwlibrary/ui/KWSkeleton.h"
#include "kwlibrary/ui/KWTransitionImproved.h"
#include "kwlibrary/ui/KWUI.h"
#include "kwlibrary/ui/KWVibrate.h"
#include "kwlibrary/ui/StyleSheet.h"

namespace kw {

void defineUiModules() {
    modules().define<KWStyle::Engine>();
    modules().defineFunctions("kwlibrary.KWText");
    modules().defineFunctions("kwlibrary.KWStateButton");
    modules().define<KWAudio>();
    modules().define<KWVibrate>();
    modules().define<KWTransitionImproved>();
    modules().define<KWColorTransition>();
    modules().define<SkeletonCache>();
    modules().define<GlobalFonts>();
    for (const char* name :
         {"KWEasing", "KWScrollList", "KWRadioButtons", "KWTabView", "KWTimedButton"}) {
        modules().defineFunctions(std::string("kwlibrary.") + name);
    }
}

}  // namespace kw

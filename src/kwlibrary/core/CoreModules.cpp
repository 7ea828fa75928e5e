/*
 * Tells the module registry about the core library: a finder for sheet info modules, function
 * modules given by path, the default content, and modules that are classes of their own. It has to
 * run before other code looks up one of these paths.
 */
#include "kwlibrary/core/CoreModules.h"

#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "kwlibrary/core/KWDB.h"
#include "kwlibrary/core/KWDebug.h"
#include "kwlibrary/core/KWDefaultContent.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWInternet.h"
#include "kwlibrary/core/KWLoadingScreen.h"
#include "kwlibrary/core/KWLogger.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWRegister.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWSettingsDB.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/core/KWVersion.h"
#include "kwlibrary/core/SheetInfo.h"

namespace kw {

namespace {

// A path belongs here when defineFunctions needs nothing but the path. A module that is registered
// with a list of others, as KWGameObject is below, has a call of its own instead.
constexpr std::string_view kStatelessModules[] = {
    "kwlibrary.KWAsyncData",       "kwlibrary.KWCache",      "kwlibrary.KWLazyTable",
    "kwlibrary.KWLeakDetector",    "kwlibrary.KWMath",       "kwlibrary.KWNonStandardTableUtil",
    "kwlibrary.KWObjectListeners", "kwlibrary.KWRequire",    "kwlibrary.KWStateMachine",
    "kwlibrary.KWTable",           "kwlibrary.KWTableProxy", "kwlibrary.KWTouchLocker",
    "kwlibrary.KWTransition",      KWLogger::kModulePath,
};

}  // namespace

void defineCoreModules() {
    ModuleRegistry& registry = modules();
    registry.addFinder(findSheetInfoModule);

    for (const std::string_view path : kStatelessModules) {
        registry.defineFunctions(path);
    }
    registry.defineFunctions("kwlibrary.KWGameObject", {"kwlibrary.KWStateMachine"});
    registry.defineFunctions(
        "kwlibrary.KWContentStack",
        {"kwlibrary.KWGameObject", "kwlibrary.KWDefaultContent", "kwlibrary.KWTouchLocker"});
    // The registry receives a function that makes the module, and the module in turn holds a
    // constructor that needs a content stack, so no KWDefaultContent is built at this point.
    defineContent<KWDefaultContent>(KWDefaultContent::kModulePath);

    registry.define<KWBackKeyListeners>();
    registry.define<KWBuildSettingsInfo>();
    registry.define<KWDB>();
    registry.define<KWDebug>();
    registry.define<KWDevices>();
    registry.define<KWInternet>();
    registry.define<KWLoadingScreen>();
    registry.define<KWNotification>();
    registry.define<KWPausableTimer>();
    registry.define<KWRegister>();
    registry.define<KWScreenDimensions>();
    registry.define<KWSettingsDB>();
    registry.define<KWSettingsFile>();
    registry.define<KWTimer>();
    registry.define<KWUtil>();
    registry.define<KWVersion>();
    KWTableToFile::defineModule();
}

}  // namespace kw

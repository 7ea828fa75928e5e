/*
 * Registers the modules of the kits with the module registry, in two ways. Modules in the table
 * are announced by path alone, through `defineFunctions`; the others are passed to `define` as
 * types. One call to `defineKitsModules` does both, table first.
 */
#include "kwlibrary/kits/KitsModules.h"

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/kits/bars/KWAnimatedLabel.h"
#include "kwlibrary/kits/bars/KWLevelIndicator.h"
#include "kwlibrary/kits/bars/KWLifeBar.h"
#include "kwlibrary/kits/bars/KWLoadingBar.h"
#include "kwlibrary/kits/bars/KWPowerBar.h"
#include "kwlibrary/kits/controls/KWAlert.h"
#include "kwlibrary/kits/controls/KWBitmapText.h"
#include "kwlibrary/kits/controls/KWGraphicsUtils.h"
#include "kwlibrary/kits/controls/KWPopUp.h"
#include "kwlibrary/kits/controls/KWTableView.h"
#include "kwlibrary/kits/controls/KWTextField.h"
#include "kwlibrary/kits/input/KWAccelerometerControl.h"
#include "kwlibrary/kits/input/KWDPad.h"
#include "kwlibrary/kits/input/KWGestureRecognizer.h"
#include "kwlibrary/kits/input/KWSwipe.h"
#include "kwlibrary/kits/input/KWTouchControl.h"
#include "kwlibrary/kits/maps/KWBigMapScroll.h"
#include "kwlibrary/kits/maps/KWGroupManager.h"
#include "kwlibrary/kits/maps/KWMapScroll.h"
#include "kwlibrary/kits/maps/KWMovingBackground.h"
#include "kwlibrary/kits/particles/KWParticleLoader.h"
#include "kwlibrary/kits/particles/KWParticles.h"
#include "kwlibrary/kits/physics/KWEntity.h"
#include "kwlibrary/kits/physics/KWGeometryAndPhysics.h"
#include "kwlibrary/kits/physics/KWLatchable.h"
#include "kwlibrary/kits/physics/KWPhysicsGroup.h"
#include "kwlibrary/kits/time/KWChronometer.h"
#include "kwlibrary/kits/time/KWReactionTimer.h"
#include "kwlibrary/kits/time/KWRealWorldAlarms.h"
#include "kwlibrary/kits/time/KWRealWorldClocks.h"

namespace kw {
namespace {

// Each entry is the path constant of the module's own class, so a renamed path is picked up here
// without an edit. The array is `constexpr`, so these constants have to be known at compile time.
// The blank lines only group the entries by kit; the loop below goes straight through them.
constexpr std::string_view kStatelessModules[] = {
    KWChronometer::kModulePath,
    KWReactionTimer::kModulePath,
    KWRealWorldAlarms::kModulePath,
    KWRealWorldClocks::kModulePath,

    KWAccelerometerControl::kModulePath,
    KWDPad::kModulePath,
    KWGestureRecognizer::kModulePath,
    KWSwipe::kModulePath,
    KWTouchControl::kModulePath,

    KWAnimatedLabel::kModulePath,
    KWLevelIndicator::kModulePath,
    KWLifeBar::kModulePath,
    KWLoadingBar::kModulePath,
    KWPowerBar::kModulePath,

    KWGroupManager::kModulePath,
    KWMapScroll::kModulePath,
    KWMovingBackground::kModulePath,

    KWParticleLoader::kModulePath,

    KWEntity::kModulePath,
    KWGeometryAndPhysics::kModulePath,
    KWLatchable::kModulePath,
    KWPhysicsGroup::kModulePath,

    KWGraphicsUtils::kModulePath,
    KWTextField::kModulePath,
};

}  // namespace

// Works on whatever registry `modules()` returns, so that registry has to exist before the call. A
// module without state needs only its header and a line in the table.
void defineKitsModules() {
    for (const std::string_view path : kStatelessModules) {
        modules().defineFunctions(path);
    }
    // These are registered by type and are absent from the table above. Keep each module in one of
    // the two places, so that its path is not defined twice.
    modules().define<BigMaps>();
    modules().define<KWParticles>();
    modules().define<KWAlert>();
    modules().define<KWBitmapText>();
    modules().define<KWPopUp>();
    modules().define<KWTableView>();
}

}  // namespace kw

#include "kwlibrary/kits/KitsModules.h"

#include "kwlibrary/core/KWRequire.h"
#include "kwlibrary/kits/bars/KWAnimatedLabel.h"
#include "kwlibrary/kits/bars/KWLevelIndicator.h"
#include "kwlibrary/kits/bars/KWLifeBar.h"
#include "kwlibrary/kits/bars/KWLoadingBar.h"
#include "kwlibrary/kits/bars/KWPowerBar.h"
#include "kwlibrary/kits/input/KWAccelerometerControl.h"
#include "kwlibrary/kits/input/KWDPad.h"
#include "kwlibrary/kits/input/KWGestureRecognizer.h"
#include "kwlibrary/kits/input/KWSwipe.h"
#include "kwlibrary/kits/input/KWTouchControl.h"
#include "kwlibrary/kits/time/KWChronometer.h"
#include "kwlibrary/kits/time/KWReactionTimer.h"
#include "kwlibrary/kits/time/KWRealWorldAlarms.h"
#include "kwlibrary/kits/time/KWRealWorldClocks.h"

namespace kw {
namespace {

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
};

}  // namespace

void defineKitsModules() {
    for (const std::string_view path : kStatelessModules) {
        modules().defineFunctions(path);
    }
}

}  // namespace kw

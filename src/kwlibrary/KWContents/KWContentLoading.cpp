#include "kwlibrary/KWContents/KWContentLoading.h"

#include "kwlibrary/core/KWImageSheets.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "kwlibrary/core/LaunchImage.h"

namespace kw {

namespace {

namespace KWContentLoadingStylesheet {
constexpr const char* imageSheet = "kwlibrary/KWAssets/KWContentLoading/KWContentLoading-sheet.png";
constexpr const char* sheetInfo = "kwlibrary.KWAssets.KWContentLoading.KWContentLoading-sheet";
}  // namespace KWContentLoadingStylesheet

/// Milliseconds for one round of the spinner.
constexpr double kSpinTime = 700;
constexpr double kSpinnerBelowCenter = 100;

Ref<Sprite> newSpinner() {
    const Atlas atlas = newImageSheet(KWContentLoadingStylesheet::imageSheet,
                                      KWContentLoadingStylesheet::sheetInfo);
    const auto frames = frameIndexesFromImageSheetByName(
        *atlas.sheetInfo, {"loading1", "loading2", "loading3", "loading4", "loading4"});
    auto spinner =
        newSprite(atlas.imageSheet, {{.name = "loop", .frames = frames, .time = kSpinTime}});
    spinner->setPosition(centerX(), centerY() + kSpinnerBelowCenter);
    return spinner;
}

}  // namespace

KWContentLoading::KWContentLoading(KWContentStack& contentStack, Params params)
    : Content(contentStack), params_(std::move(params)) {
    KWTouchLocker::lockGlobalTouch(*this, KWTouchLocker::kScreenMargin);
    if (const auto image = newLaunchImage(LandscapeFallback::Allowed)) insert(image);
    loadingSprite_ = insert(newSpinner());
}

void KWContentLoading::onStart() {
    Content::onStart();
    loadingSprite_->play();
    startTimer(params_.loadingTime, [this] { finish(params_.callback); });
}

}  // namespace kw

/*
 * Shows and hides a small modal card with a spinner, keeping at most one view at a time.
 */
#include "platform/native/ActivityIndicator.h"

#include "platform/native/ModalView.h"
#include "platform/native/Spinner.h"

namespace kw {

namespace {

constexpr Size kCardSize = {72, 72};

class IndicatorView : public ModalView {
public:
    IndicatorView() : ModalView(NativeLevel::Indicator) {
        card().add<Spinner>();
        setCardSize(kCardSize);
    }
};

}  // namespace

void ActivityIndicator::setVisible(bool isVisible) {
    if (isVisible && !view_) {
        view_ = nativeLayers().group(NativeLevel::Indicator).add<IndicatorView>();
    } else if (!isVisible && view_) {
        // `view_` is emptied before the view is dismissed, so `isVisible()` is already false while
        // that runs.
        std::exchange(view_, {})->dismiss();
    }
}

}  // namespace kw

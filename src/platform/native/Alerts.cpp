/*
 * Shows alerts one at a time from a queue whose front is the one on the screen.
 */
#include "platform/native/Alerts.h"

#include "platform/native/AlertView.h"

namespace kw {

void Alerts::show(AlertDef alert) {
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    queue_.push_back(std::move(alert));
    // A size of 1 means that nothing was showing; otherwise `complete` presents this alert in its
    // turn.
    if (queue_.size() == 1) presentNext();
}

Bounds Alerts::buttonBounds(int index) const {
    check(shown() && view_, "No alert is shown");
    return view_->buttonBounds(index);
}

void Alerts::presentNext() {
    if (queue_.empty()) return;
    view_ = nativeLayers()
                .group(NativeLevel::Alert)
                .add<AlertView>(queue_.front(), whileAlive(&Alerts::complete));
}

void Alerts::complete(const AlertEvent& event) {
    const auto onComplete = std::move(queue_.front().onComplete);
    queue_.erase(queue_.begin());
    // The queue moves on before the callback, so an alert that the callback asks for goes behind
    // those waiting, or shows at once if there are none.
    presentNext();
    if (onComplete) guarded([&] { onComplete(event); });
}

}  // namespace kw

/*
 * Sends one request at load and remembers whether it succeeded, then runs one of two functions for
 * a caller according to the answer. Callers that come before the answer wait in pending_ until
 * settle serves them; later ones are served on the spot. Loading also puts this service's own
 * popup functions in place of the old ones, which they fall back on outside the simulator.
 */
#include "kwlibrary/core/KWInternet.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "platform/net/Network.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

constexpr Color kPlaceholderFill = Color::bytes(100, 100, 100);

}  // namespace

void KWInternet::load() {
    oldWebPopup_ = webPopup().replace({.show = whileAlive(&KWInternet::showWebPopup),
                                       .cancel = whileAlive(&KWInternet::cancelWebPopup)});
    network().request(
        {.url = serviceConfigOrDefault<KWInternetConfig>().probeUrl},
        whileAlive([this](const HttpResponse& answer) { settle(!answer.isError()); }));
}

std::optional<bool> KWInternet::executeIfInternet(std::function<void()> ifReachable,
                                                  std::function<void()> ifUnreachable) {
    Caller caller{std::move(ifReachable), std::move(ifUnreachable)};
    if (internet_.has_value()) {
        serve(caller);
    } else {
        pending_.push_back(std::move(caller));
    }
    return internet_;
}

void KWInternet::settle(bool isReachable) {
    // Set before anyone is served, because serve reads it and a callback that calls
    // executeIfInternet again must get its answer at once.
    internet_ = isReachable;
    const auto callers = std::exchange(pending_, {});
    for (auto caller = callers.rbegin(); caller != callers.rend(); ++caller) {
        guarded([&] { serve(*caller); });
    }
}

void KWInternet::serve(const Caller& caller) const {
    if (const auto& call = *internet_ ? caller.ifReachable : caller.ifUnreachable) call();
}

void KWInternet::showWebPopup(const WebPopupDef& def) {
    if (!platform().simulator) return oldWebPopup_.show(def);
    if (placeholder_) placeholder_->removeSelf();
    placeholder_ = stage().root().add<Rect>({.x = def.x,
                                             .y = def.y,
                                             .width = def.width,
                                             .height = def.height,
                                             .fill = kPlaceholderFill});
    placeholder_->setAnchor(ReferencePoint::TopLeft);
}

void KWInternet::cancelWebPopup() {
    // Outside the simulator no placeholder is ever made, so this falls through to the old popup.
    if (placeholder_) return placeholder_->removeSelf();
    oldWebPopup_.cancel();
}

}  // namespace kw

/*
 * Fetches and shows interstitials through the advertising library, with a queue that lets one
 * fetch run at a time. A request joins the queue, `processQueue` starts the first one when nothing
 * is being fetched or shown, and `onLoaded` stores the result, moves the queue on and answers the
 * request. The queue also moves on at the dismissal of an advertisement, so both flags must be
 * cleared before `processQueue` is called again.
 */
#include "kwlibrary/KWAds/bridges/KWNativeX.h"

#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWUtil.h"
#include "platform/time/EventLoop.h"

namespace kw {

bool KWNativeX::init(const Value& networkParams, const AdCallbacks& callbacks) {
    // Taken on every call, before `Bridge::init` can return early, so a later `init` can still
    // replace these callbacks.
    if (callbacks.interstitial.close) close_ = callbacks.interstitial.close;
    if (callbacks.interstitial.invalidate) invalidate_ = callbacks.interstitial.invalidate;
    return Bridge::init(networkParams, callbacks);
}

void KWNativeX::readSettings(const Value& settings) {
    // `Bridge::init` runs this before `setUpPlugin`, which therefore dereferences the id without a
    // test.
    check(adId(settings["appId"]).has_value(), "KWNativeX requires appId");
}

void KWNativeX::setUpPlugin(const Value& settings) {
    plugin_->init("nativex", *adId(settings["appId"]), {.onSdkInitialized = kfEmpty});
}

void KWNativeX::prepareInterstitial(const std::string& screen, InterstitialCallback callback) {
    if (const auto ad = store_.find(screen); ad || !plugin_) return callback(ad);
    // Requests for the same screen are not merged: two made before the first load are queued as
    // two and fetched twice.
    fetchQueue_.push_back({screen, std::move(callback)});
    processQueue();
}

void KWNativeX::displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& /*screen*/) {
    if (!ad || !ad->screen || !store_.take(*ad->screen)) return;
    plugin_->showInterstitial({.placement = *ad->screen,
                               .onShown = whileAlive(&KWNativeX::onShown),
                               .onDismissed = whileAlive(&KWNativeX::onDismissed),
                               .onWillPlayAudio = whileAlive(&KWNativeX::onWillPlayAudio)});
}

void KWNativeX::processQueue() {
    if (isFetching_ || isShowing_ || fetchQueue_.empty()) return;
    // Set before the load is scheduled, so that a request arriving in between waits in the queue.
    isFetching_ = true;
    const Request request = fetchQueue_.front();
    fetchQueue_.erase(fetchQueue_.begin());

    const AdsLibrary::LoadRequest load = {
        .placement = request.placement,
        .onLoaded = whileAlive(
            [this, request](const AdsLibrary::Event& event) { onLoaded(request, !event.isError); }),
        .onExpired = whileAlive(&KWNativeX::onExpired)};
    eventLoop().schedule(0, whileAlive([this, load] { plugin_->loadInterstitial(load); }));
}

void KWNativeX::onLoaded(const Request& request, bool success) {
    // Stored before the queue moves on and the callback runs, so that the callback can display it
    // straight away.
    const auto ad = success ? store_.add(request.placement) : nullptr;
    // The queue moves on first, so that an error in the callback cannot stall it.
    isFetching_ = false;
    processQueue();
    if (request.callback) request.callback(ad);
}

void KWNativeX::onExpired(const AdsLibrary::Event& event) {
    // Taken out before the callback hears of it, so a new request for that screen goes to the
    // library again.
    const auto expired = store_.take(event.placement);
    if (invalidate_) invalidate_(expired);
}

void KWNativeX::onShown(const AdsLibrary::Event& event) {
    isShowing_ = true;
    store_.take(event.placement);
}

void KWNativeX::onDismissed() {
    // A second dismissal, or one without `onShown`, skips the close callback and the queue, but
    // still ends any sound below.
    if (std::exchange(isShowing_, false)) {
        try {
            if (close_) close_();
        } catch (const std::exception&) {
            // The queue and the game's sound must resume, whatever the scheduler made of it.
        }
        processQueue();
    }
    // The stop is announced only after a start was, so the two notifications stay paired.
    if (std::exchange(isPlayingSound_, false)) KWNotification::shared().notify(kKWAdsDidStopVideo);
}

void KWNativeX::onWillPlayAudio() {
    isPlayingSound_ = true;
    KWNotification::shared().notify(kKWAdsWillStartVideo);
}

}  // namespace kw

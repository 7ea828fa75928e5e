/*
 * Walks through the sources as a chain of attempts that share one preparation. Each attempt asks
 * its network and brings in the next when that network fails or stays silent, so several can be
 * waiting at once. Whichever settles the matter first gives the single result.
 */
#include "kwlibrary/KWAds/InterstitialPreparation.h"

#include "platform/time/EventLoop.h"

namespace kw {

namespace {

// In milliseconds.
constexpr double kTimeToTryNext = 5'000;
// Counted from each attempt's own start. With three silent networks the turns begin at 0, 5 and 10
// seconds, and the failure is reported at 25.
constexpr double kPrepareTimeLimit = 15'000;

/// One network's turn. Its timers and the network's callback keep it, and it keeps the rest.
class Attempt : public virtual Object {
public:
    Attempt(Ref<InterstitialPreparation> preparation, std::size_t index)
        : preparation_(std::move(preparation)), index_(index) {}

    void start() {
        const auto self = refTo(*this);
        handOverTimer_ = eventLoop().schedule(kTimeToTryNext, [self] { self->handOver(); });
        abortTimer_ = eventLoop().schedule(kPrepareTimeLimit, [self] { self->onReport(nullptr); });
        // Asked from the event loop, so no network reports before start has returned and both
        // timers are set.
        eventLoop().schedule(0, [self] {
            self->source().network->prepareInterstitial(
                self->preparation_->screen,
                [self](const Ref<InterstitialAd>& ad) { self->onReport(ad); });
        });
    }

private:
    const InterstitialPreparation::Source& source() const { return preparation_->sources[index_]; }
    bool isLast() const { return index_ + 1 == preparation_->sources.size(); }

    void handOver() {
        // Silence and a later failure can both lead here; the flag lets only the first start the
        // next attempt.
        if (isLast() || std::exchange(hasHandedOver_, true)) return;
        make<Attempt>(preparation_, index_ + 1)->start();
    }

    void onReport(const Ref<InterstitialAd>& ad) {
        const bool isForAnotherScreen = ad && ad->screen && ad->screen != preparation_->screen;
        if (isForAnotherScreen || std::exchange(isSettled_, true)) return;
        // The timers' closures hold this attempt, and cancelling them might drop the last
        // reference while the method still runs.
        const auto keep = keepAlive();
        handOverTimer_.cancel();
        abortTimer_.cancel();

        if (ad) {
            ad->network = source().name;
            preparation_->onPrepared(ad);
            giveResult(true);
        } else if (isLast()) {
            giveResult(false);
        } else {
            handOver();
        }
    }

    void giveResult(bool success) {
        if (const auto onResult = std::exchange(preparation_->onResult, nullptr)) onResult(success);
    }

    Ref<InterstitialPreparation> preparation_;
    std::size_t index_;
    Alarm handOverTimer_, abortTimer_;
    bool hasHandedOver_ = false;
    bool isSettled_ = false;
};

}  // namespace

void startPreparation(InterstitialPreparation preparation) {
    make<Attempt>(make<InterstitialPreparation>(std::move(preparation)), std::size_t{0})->start();
}

}  // namespace kw

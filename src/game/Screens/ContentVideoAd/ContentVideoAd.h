#pragma once

#include <string_view>

#include "game/Screens/StorePopup.h"
#include "kwlibrary/commerce/KWTrialsManager.h"

namespace kw {
class Label;
struct Product;
class StateButton;
}  // namespace kw

namespace kw::game {

/// What a watched video buys, with the daily allowance. Only the remote product list brings it.
inline constexpr std::string_view kProductSoftCurrencyPackVideoOffer =
    "kProductSoftCurrencyPackVideoOffer";

/// The popup that offers solutions for watching a video. It stays open after one.
class ContentVideoAd : public StorePopup {
public:
    explicit ContentVideoAd(KWContentStack& stack);

    /// A video is ready, the reward exists, and the allowance can pay for it.
    bool videoOfferAvailable() const;
    /// Refills the allowance if that is due, shows how things stand, and gives the availability.
    bool update();

private:
    void addAllowance();
    void showCounter();
    void watch();
    void close() override { finish(); }

    KWTrialsManager videoOfferManager_;
    Ref<Product> product_;
    Ref<StateButton> watchButton_;
    /// Null when the popup opened with nothing to offer.
    Ref<Label> counter_;
    double counterX_ = 0;
};

}  // namespace kw::game

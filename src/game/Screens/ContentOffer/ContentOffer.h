#pragma once

#include "game/Screens/StorePopup.h"

namespace kw::game {

/// Tells the player that no solution is left, and leads to the shop or to the video offer. Either
/// opens only when this popup has gone.
class ContentOffer : public StorePopup {
public:
    explicit ContentOffer(KWContentStack& stack);

private:
    void openShop();
    void openVideoOffer();
    void close() override { finish(); }
};

}  // namespace kw::game

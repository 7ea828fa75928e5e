#pragma once

#include <any>
#include <string_view>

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
    void giveWayTo(std::string_view contentModuleFile, std::any params = {});
    void close() override { finish(); }
};

}  // namespace kw::game

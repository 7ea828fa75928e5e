#pragma once

#include <array>
#include <functional>

#include "game/Screens/ContentGame/CardGroup.h"

namespace kw::game {

/// The three stacks that together show one pile of discs. They always hold the same discs in the
/// same order, because discs move only through `moveRunTo`.
struct CardLayers {
    Ref<CardGroup> back;
    Ref<CardGroup> front;
    Ref<CardGroup> reflex;

    std::array<CardGroup*, 3> all() const { return {back.get(), front.get(), reflex.get()}; }

    /// Puts the top `count` discs on `destination`. `onLanded` is called once they are all there,
    /// unless one is taken away before.
    void moveRunTo(const CardLayers& destination, int count, bool animated,
                   const std::function<void()>& onLanded = {}) const;
};

}  // namespace kw::game

#pragma once

#include "kwlibrary/commerce/KWTrialsManager.h"

namespace kw::game {

/// The allowance of rewarded videos: three a day, and none on the first.
inline TrialsManagerParams VideoOfferManagerConfig() {
    constexpr double kSecondsPerDay = 86400;
    return {.key = "VideoOfferManagerKey",
            .trialsCredit = "kCreditVideoOffer",
            .trialsForUpdate = 3,
            .maxTrials = 3,
            .updateTime = kSecondsPerDay};
}

}  // namespace kw::game

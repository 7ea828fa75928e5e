#include "kwlibrary/old/commerce/KWTrialsManagerV1.h"

#include <cmath>
#include <limits>

#include "platform/base/Error.h"

namespace kw::old {

void KWTrialsManagerV1::init(const RefillParams& initial) {
    params = initial;
    refill().init();
}

void KWTrialsManagerV1::check() {
    const double remaining = timeToUpdate();
    if (remaining > 0) return;
    const double elapsed = params->updateTime - remaining;
    refill().startPeriod(false);
    update(std::floor(elapsed / params->updateTime));
}

void KWTrialsManagerV1::update(double multipleUpdates) {
    if (!isMaxed()) refill().update(multipleUpdates);
}

KWTrialsManager KWTrialsManagerV1::refill() const {
    if (!params) fail("ERROR : KWTrialsManager : init has not been called");
    return KWTrialsManager({.key = "kTrialsManagerKey",
                            .trialsCredit = params->trialsCredit,
                            .trialsForUpdate = params->trialsForUpdate,
                            .maxTrials = params->maxTrials,
                            .minTrials = -std::numeric_limits<double>::infinity(),
                            .updateTime = params->updateTime});
}

}  // namespace kw::old

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/commerce/KWTrialsManager.h"
#include "kwlibrary/core/KWRequire.h"

namespace kw::old {

struct RefillParams {
    /// The credit that is refilled.
    std::string trialsCredit = "kCreditTrial";
    /// What one step adds.
    double trialsForUpdate = 1;
    double maxTrials = 50;
    /// The length of a step, in seconds.
    double updateTime = 10;
};

/// The first timed refill: one for the whole app, which only ever adds. It follows the wall clock,
/// also while the app is closed, and acts only when asked. All times are in seconds.
class KWTrialsManagerV1 : public Service<KWTrialsManagerV1> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.old.KWTrialsManager-v1";

    /// Starts the first step now, unless one was started before. Until then everything else throws.
    void init(const RefillParams& initial = {});
    /// Grants the whole steps that have passed and starts a new one, dropping the remainder.
    void check();
    /// Grants that many steps, up to the maximum. A balance above it stays as it is.
    void update(double multipleUpdates = 1);

    /// 0 or less when a step is due.
    double timeToUpdate() const { return refill().timeToUpdate(); }
    bool isMaxed() const { return refill().isMaxed(); }
    double timeToFullTrials() const { return isMaxed() ? 0 : refill().timeToFullTrials(); }

    /// Set by `init`.
    std::optional<RefillParams> params;

private:
    /// The current version, set up with these parameters.
    KWTrialsManager refill() const;
};

}  // namespace kw::old

/*
 * Moves a credit by a fixed step for each period of wall-clock time. The settings keep the time at
 * which the current period began, and `KWCredits` keeps the balance. No timer runs: `check`
 * compares the stored time with the clock, restarts the period and passes the whole periods to
 * `update`, which holds the result within the bounds. `init` must come first, because reading the
 * stored time fails without it.
 */
#include "kwlibrary/commerce/KWTrialsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWTrialsManager";
constexpr std::string_view kLastUpdateTime = "lastUpdateTime";

double now() {
    return std::floor(eventLoop().wallTime());
}

std::optional<double> storedTime(const std::string& key) {
    return KWSettings::shared().read(key)[kLastUpdateTime].number();
}

}  // namespace

void KWTrialsManager::init() {
    if (!storedTime(params.key)) startPeriod(false);
}

void KWTrialsManager::check(bool dontSave) {
    const double step = params.trialsForUpdate;
    if ((step > 0 && isMaxed()) || (step < 0 && isMin())) startPeriod(true);

    const double elapsed = now() - getLastUpdateTime();
    if (elapsed < params.updateTime) return;
    startPeriod(true);
    // With a period of 10 s and 37 s elapsed, this applies 3 periods and the other 7 s are lost.
    update(std::floor(elapsed / params.updateTime), dontSave);
}

void KWTrialsManager::update(double times, bool dontSave) {
    const double current = getCurrentTrials();
    // From 48 with a maximum of 50, five steps of 1 are cut to a change of 2. A balance of 55
    // gives -5, so a direct call also brings back a balance beyond the bounds.
    const double delta =
        std::max(params.minTrials - current,
                 std::min(params.maxTrials - current, params.trialsForUpdate * times));
    if (delta != 0) KWCredits::shared().setCredits(credit(), current + delta, dontSave);
}

double KWTrialsManager::timeToUpdate() const {
    return params.updateTime - (now() - getLastUpdateTime());
}

double KWTrialsManager::getLastUpdateTime() const {
    const auto time = storedTime(params.key);
    checkIn(time.has_value(), kName, "getLastUpdateTime", "init has not been called");
    return *time;
}

KWTrialsManager::NegativeTime KWTrialsManager::checkForNegativeTime(bool shouldFix) {
    const double elapsed = now() - getLastUpdateTime();
    if (shouldFix && elapsed < 0) startPeriod(true);
    return {.isNegative = elapsed < 0, .difference = std::abs(elapsed)};
}

double KWTrialsManager::getCurrentTrials() const {
    return KWCredits::shared().getCredits(credit());
}

double KWTrialsManager::addCurrentTrials(double amount) {
    return KWCredits::shared().addCredits(credit(), amount);
}

double KWTrialsManager::timeToTrials(double trials) const {
    const double delta = trials - getCurrentTrials();
    const double step = params.trialsForUpdate;
    if (delta == 0) return 0;
    // Covers a step of zero as well, which would otherwise be divided by below.
    if (delta * step <= 0) return std::numeric_limits<double>::infinity();
    const bool isAtBound = step > 0 ? isMaxed() : isMin();
    // 20 missing trials at 2 per 10 s give 100 s. Time already spent in the current period is not
    // deducted.
    return isAtBound ? 0 : delta * params.updateTime / step;
}

const std::string& KWTrialsManager::credit() const {
    checkIn(!params.trialsCredit.empty(), kName, "new", "trialsCredit is required");
    return params.trialsCredit;
}

void KWTrialsManager::startPeriod(bool dontSave) {
    Value record = KWSettings::shared().read(params.key);
    // An existing record keeps its other fields; anything that is not a table is replaced.
    if (!record.isTable()) record = Value::record();
    record.set(kLastUpdateTime, now());
    KWSettings::shared().write(params.key, record, dontSave);
}

}  // namespace kw

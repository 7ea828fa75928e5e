/*
 * Keeps a record of event counts and answers, and decides from it when to push the feedback prompt
 * on its own content stack. App starts and resumes raise the use count, `logEvent` changes an
 * event and then tests the conditions, and the dialogues' notifications end in `recordAnswer`,
 * whose flags stop further prompts. `load` must fill `config_` and `status_` before it calls
 * `init`, which reads both.
 */
#include "kwlibrary/KWInteraction/KWRating.h"

#include <algorithm>

#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWRate.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/scene/Stage.h"
#include "platform/system/Device.h"
#include "platform/time/Calendar.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr std::string_view kApplicationRated = "kApplicationRated";
constexpr std::string_view kRatingCanceled = "kRatingCanceled";
constexpr std::string_view kRatingVersion = "kRatingVersion";

int currentVersion() {
    return KWBuildSettingsInfo::shared().versionCode;
}

/// The day may run past the end of its month, and carries over when the record is read.
Value dateRecord(int daysFromNow) {
    const double now = eventLoop().wallTime();
    const LocalDate date = toLocalDate(now);
    // With 3 days to go on 30 January this stores day 33 of January, which reads as 2 February.
    // The last three fields describe today, not the target day, and `hasCome` ignores them.
    return Value::record({{"year", date.year},
                          {"month", date.month},
                          {"day", date.day + daysFromNow},
                          {"hour", date.hour},
                          {"min", date.minute},
                          {"sec", date.second},
                          {"wday", date.weekday},
                          {"yday", date.dayOfYear},
                          {"isdst", isDaylightSaving(now)}});
}

// A value that is no table never comes due, which is how an unconfigured `daysToPrompt` stays
// silent. A missing field reads as 0.
bool hasCome(const Value& record) {
    const auto field = [&record](const char* name) { return record[name].integer().value_or(0); };
    return record.isTable() && toWallSeconds({.year = field("year"),
                                              .month = field("month"),
                                              .day = field("day"),
                                              .hour = field("hour"),
                                              .minute = field("min"),
                                              .second = field("sec")}) <= eventLoop().wallTime();
}

}  // namespace

void KWRating::load() {
    require("kwlibrary.KWContentStack");
    KWInteractionManager::shared();
    KWBuildSettingsInfo::shared();

    const auto* config = serviceConfig<KWRatingConfig>();
    check(config != nullptr, "ERROR : KWRating - KWRatingConfig not found!");
    config_ = *config;

    KWSettings& settings = KWSettings::shared();
    // Writes an empty record first and then reads it back, so that `status_` is the stored one
    // from the first run on.
    if (!settings.read(kKWRatingStatus).isTable()) settings.write(kKWRatingStatus, Value::record());
    status_ = settings.read(kKWRatingStatus);
    init();
}

void KWRating::init() {
    // The flag is set before the work, so a repeated call cannot add a second stack or register
    // the listeners twice.
    if (std::exchange(initialized_, true)) return;
    // The date is also absent if no delay was configured at the last reset; a delay configured
    // later then counts from this start.
    if (status_[kEventDays].isNothing()) resetDaysEvent();
    // A record without a version counts as current. A stored 12 under version code 13 is reset,
    // while 13 under 13 is kept. The version is written only with an answer or a reset, so a
    // player who never answered keeps the counts across an update.
    if (status_[kRatingVersion].number().value_or(currentVersion()) < currentVersion()) reset();

    contentStack_ = stage().root().add<KWContentStack>();
    contentStack_->gameObject_start();
    listen();
}

void KWRating::listen() {
    device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEventType::ApplicationStart ||
            event.type == SystemEventType::ApplicationResume) {
            // Counts without testing the conditions: the prompt waits for the next `logEvent` or
            // `checkConditionsAndDisplay`.
            count(kEventUses);
        }
    });

    NotificationCenter& center = KWInteractionManager::shared().notificationCenter;
    center.registerListener(kAcceptedRating, *this, [this] { recordAnswer(kApplicationRated); });
    // An accepted mail ends the prompts just as a refusal does.
    for (const auto refusal : {kRefusedRating, kAcceptedMail, kRefusedMail, kRefusedFeedback}) {
        center.registerListener(refusal, *this, &KWRating::cancelRate);
    }
}

std::optional<std::string> KWRating::logEvent(std::string_view eventName, const Value& value) {
    if (value.isNothing()) {
        count(eventName);
    } else {
        status_.set(eventName, value);
    }
    return checkConditionsAndDisplay();
}

void KWRating::count(std::string_view eventName) {
    // A missing value counts as 0, so the first call stores 1.
    status_.set(eventName, status_[eventName].number().value_or(0) + 1);
}

std::optional<std::string> KWRating::checkConditionsAndDisplay() {
    if (didRate() || status_[kRatingCanceled].isSet()) return {};
    std::optional<std::string> condition = metCondition();
    if (!condition) return {};

    // This stack is made before the game's, whose screens would hide the prompt.
    contentStack_->toFront();
    contentStack_->pushContentAndStart(kFeedbackContentModuleFile);
    // Moves the date on after each prompt. Otherwise a date once passed would stay due, and each
    // later check would prompt again.
    resetDaysEvent();
    return condition;
}

std::optional<std::string> KWRating::metCondition() const {
    // The order settles which name is given when several conditions hold: days, then uses, then
    // custom events by name.
    if (hasCome(status_[kEventDays])) return std::string(kEventDays);
    // Tests equality, not a minimum: with `usesToPrompt` 5 the condition holds at a count of 5 and
    // no longer at 6.
    if (config_.usesToPrompt && status_[kEventUses] == Value(config_.usesToPrompt)) {
        return std::string(kEventUses);
    }
    for (const auto& [name, values] : config_.customEvents) {
        // With the values 3 and 10, a counted event prompts at 3 and at 10, but not between them.
        if (std::find(values.begin(), values.end(), status_[name]) != values.end()) return name;
    }
    return {};
}

void KWRating::rate() {
    if (KWRate::rate()) recordAnswer(kApplicationRated);
}

bool KWRating::didRate() const {
    return status_[kApplicationRated].isSet();
}

void KWRating::cancelRate() {
    recordAnswer(kRatingCanceled);
}

void KWRating::recordAnswer(std::string_view flag) {
    status_.set(flag, true);
    // Dates the answer by version, so that `init` can tell when an update has made it stale.
    status_.set(kRatingVersion, currentVersion());
    KWSettings::shared().write(kKWRatingStatus, status_);
}

void KWRating::reset() {
    status_.set(kApplicationRated, false);
    status_.set(kRatingCanceled, false);
    status_.set(kRatingVersion, currentVersion());
    resetDaysEvent();
    resetEvent(kEventUses);
    // Clears only events still in the configuration; one that was dropped from it keeps its old
    // value.
    for (const auto& event : config_.customEvents) {
        resetEvent(event.first);
    }
}

void KWRating::resetEvent(std::string_view eventName) {
    status_.set(eventName, {});
}

void KWRating::resetDaysEvent() {
    status_.set(kEventDays, config_.daysToPrompt ? dateRecord(*config_.daysToPrompt) : Value());
}

}  // namespace kw

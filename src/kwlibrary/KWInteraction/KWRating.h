#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/core/KWContentStack.h"

namespace kw {

/// The settings key of the rating status.
inline constexpr std::string_view kKWRatingStatus = "kKWRatingStatus";
/// The two conditions that are no custom event.
inline constexpr std::string_view kEventDays = "kEventDays";
inline constexpr std::string_view kEventUses = "kEventUses";

/// Remembers whether the player has rated this version or declined to, and counts uses. A game that
/// logs events through it gets the feedback prompt by the conditions of `KWRatingConfig`.
class KWRating : public Service<KWRating> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWRating";

    /// Loading does this, and later calls do nothing.
    void init();

    /// Sets the event's value or, without one, counts the event; then checks the conditions.
    std::optional<std::string> logEvent(std::string_view eventName, const Value& value = {});
    /// Shows the prompt if a condition holds and the player has not answered, and names it.
    std::optional<std::string> checkConditionsAndDisplay();

    /// Opens the rate popup and, if it appeared, records the acceptance.
    void rate();
    bool didRate() const;
    void cancelRate();

    /// Forgets the answer, the uses and the custom events, as an update of the app does.
    void reset();
    void resetEvent(std::string_view eventName);
    /// Counts `daysToPrompt` from now.
    void resetDaysEvent();

    /// Where the prompt is shown.
    KWContentStack& contentStack() const { return *contentStack_; }

private:
    void load() override;
    void listen();
    void recordAnswer(std::string_view flag);
    void count(std::string_view eventName);
    std::optional<std::string> metCondition() const;

    KWRatingConfig config_;
    /// The stored record itself, so that a change reaches the file at the next save.
    Value status_;
    Weak<KWContentStack> contentStack_;
    bool initialized_ = false;
};

}  // namespace kw

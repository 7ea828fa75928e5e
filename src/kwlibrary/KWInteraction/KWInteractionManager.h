#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kwlibrary/KWInteraction/KWInteraction.h"

namespace kw {

// What the feedback prompt and its dialogues post on the manager's centre. The three that tell of
// something displayed carry the time, in seconds since 1970.
inline constexpr std::string_view kDisplayedFeedbackContent = "displayedFeedbackContent";
inline constexpr std::string_view kCancelFeedback = "cancelFeedback";
inline constexpr std::string_view kAcceptedFeedback = "acceptedFeedback";
inline constexpr std::string_view kRefusedFeedback = "refusedFeedback";
inline constexpr std::string_view kDisplayedRateDialogue = "displayedRateDialogue";
inline constexpr std::string_view kAcceptedRating = "acceptedRating";
inline constexpr std::string_view kRefusedRating = "refusedRating";
inline constexpr std::string_view kDisplayedMailDialogue = "displayedMailDialogue";
inline constexpr std::string_view kAcceptedMail = "acceptedMail";
inline constexpr std::string_view kRefusedMail = "refusedMail";

/// The interactions have a centre of their own, apart from the default one.
using KWInteractionCenter = NotificationCenter;

/// Decides when the player is interrupted, by the rules of `KWInteractionConfig`.
///
///     auto& interactions = KWInteractionManager::shared();
///     interactions.notificationCenter.notify("playCount");
///     interactions.perform("feedbackInteraction", {.contentStack = &contentStack()});
class KWInteractionManager : public Service<KWInteractionManager> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWInteraction.KWInteractionManager";

    /// Where the criteria listen.
    KWInteractionCenter notificationCenter;

    /// Replaces an interaction of that id, and takes over its usage values.
    void addInteraction(const std::string& id, InteractionConfig config);

    /// Runs the interaction's action if all its criteria are met, and tells whether they were.
    /// This and `reset` warn about an unknown id.
    bool perform(std::string_view id, const InteractionParams& params = {});
    void reset(std::string_view id);

private:
    void load() override;
    KWInteraction* findOrWarn(std::string_view id) const;

    std::map<std::string, Ref<KWInteraction>, std::less<>> interactions_;
};

}  // namespace kw

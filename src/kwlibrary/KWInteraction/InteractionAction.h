#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "kwlibrary/core/KWContentStack.h"
#include "platform/base/Value.h"

namespace kw {

// The library's own actions.
inline constexpr std::string_view kFeedbackContentModuleFile =
    "kwlibrary.KWContents.KWContentFeedback.KWContentFeedback";
inline constexpr std::string_view kRateDialogueModulePath = "kwlibrary.KWRateDialogue";
inline constexpr std::string_view kMailDialogueModulePath = "kwlibrary.KWMailDialogue";
inline constexpr std::string_view kFeedbackDialogueModulePath = "kwlibrary.KWFeedbackDialogue";
inline constexpr std::string_view kRateActionModulePath = "kwlibrary.KWRateAction";

using ActionCallback = std::function<void(const Value& params)>;

/// An action that is no content.
class ActionModule : public Module {
public:
    explicit ActionModule(ActionCallback callback) : run(std::move(callback)) {}

    ActionCallback run;
};

/// What a rule, a star or an alert's button sets off.
struct InteractionAction {
    /// A callback, or the path of an `ActionModule` or of a content that takes a `Value`.
    std::variant<std::string, ActionCallback> config;
    /// A record, or nothing.
    Value params;
    /// Where a content is pushed.
    Weak<KWContentStack> contentStack;

    /// Reads {"config": path, "params": record}.
    static InteractionAction fromData(const Value& data);

    /// A path may come from a remote table, so it must be one of the library's actions or be listed
    /// in `KWInteractionConfig::actions`. Any other gives a warning, and is not even loaded.
    void run() const;
};

}  // namespace kw

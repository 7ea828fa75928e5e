#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWInteraction/InteractionAction.h"
#include "kwlibrary/KWInteraction/KWInteractionUsageData.h"

namespace kw {

class KWInteraction;

/// A usage value that the notification of the criterion's name updates, and a condition over it.
/// `KWInteractionCommonActions` has the usual callbacks.
struct Criterion {
    using Update = std::function<void(const UsageData&, std::string_view name,
                                      const std::vector<Value>& values)>;
    using Condition =
        std::function<bool(const UsageData&, std::string_view name, const Value& target)>;
    using Reset = std::function<void(const UsageData&, std::string_view name)>;

    Value target;
    Update update;
    /// Without one the criterion is always met.
    Condition condition;
    Reset reset;
};

struct InteractionConfig {
    using Hook = std::function<void(KWInteraction&)>;

    std::map<std::string, Criterion> criteria;
    /// Its `params` are the defaults of those that the caller passes.
    std::optional<InteractionAction> action;
    Hook beforeAction;
    Hook afterAction;
};

using InteractionConfigs = std::map<std::string, InteractionConfig>;

struct KWInteractionConfig {
    static constexpr std::string_view kConfigName = "KWInteractionConfig";

    InteractionConfigs interactions;
    /// The paths of the game's own modules that an action may name.
    std::vector<std::string> actions;
};

}  // namespace kw

#pragma once

#include <string>

#include "kwlibrary/KWInteraction/KWInteractionConfig.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw {

struct InteractionParams {
    /// Where an action that is a content is pushed.
    Weak<KWContentStack> contentStack;
    /// A record for the action, which gains the action's defaults; or nothing.
    Value data;
};

/// One rule for interrupting the player: criteria, and an action for when they all hold.
class KWInteraction : public virtual Object {
public:
    KWInteraction(std::string id, InteractionConfig config);

    const std::string& id() const { return id_; }
    const InteractionConfig& config() const { return config_; }
    const UsageData& usageData() const { return usageData_; }

    /// Has each criterion listen for its name, for as long as the interaction lives.
    void init(NotificationCenter& notificationCenter);

    bool criteriaAreMet() const;
    /// Runs the action between its two hooks. Without an action nothing happens.
    void performAction(const InteractionParams& params = {});
    /// Resets the criteria that know how. Always true.
    bool reset();

private:
    std::string id_;
    InteractionConfig config_;
    UsageData usageData_;
};

}  // namespace kw

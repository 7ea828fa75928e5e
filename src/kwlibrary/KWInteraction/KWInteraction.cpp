#include "kwlibrary/KWInteraction/KWInteraction.h"

#include <algorithm>

#include "kwlibrary/core/KWTable.h"

namespace kw {

KWInteraction::KWInteraction(std::string id, InteractionConfig config)
    : id_(std::move(id)),
      config_(std::move(config)),
      usageData_(KWInteractionUsageData::shared().forInteraction(id_)) {}

void KWInteraction::init(NotificationCenter& notificationCenter) {
    for (const auto& entry : config_.criteria) {
        if (!entry.second.update) continue;
        notificationCenter.registerListener(
            entry.first, *this, [this, &entry](const Notification& notification) {
                entry.second.update(usageData_, entry.first, notification.values);
            });
    }
}

bool KWInteraction::criteriaAreMet() const {
    return std::all_of(config_.criteria.begin(), config_.criteria.end(), [this](const auto& entry) {
        const auto& [name, criterion] = entry;
        return !criterion.condition || criterion.condition(usageData_, name, criterion.target);
    });
}

void KWInteraction::performAction(const InteractionParams& params) {
    if (!config_.action) return;
    // The action may replace this interaction in the manager.
    const auto keep = keepAlive();
    if (config_.beforeAction) config_.beforeAction(*this);

    InteractionAction action = *config_.action;
    action.params = table::insertDefaultKeys(params.data.isTable() ? params.data : Value::record(),
                                             table::copy(action.params));
    if (params.contentStack) action.contentStack = params.contentStack;
    action.run();

    if (config_.afterAction) config_.afterAction(*this);
}

bool KWInteraction::reset() {
    for (const auto& [name, criterion] : config_.criteria) {
        if (criterion.reset) criterion.reset(usageData_, name);
    }
    return true;
}

}  // namespace kw

#include "kwlibrary/KWInteraction/KWInteractionManager.h"

#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Console.h"

namespace kw {

void KWInteractionManager::load() {
    KWNotification::shared();
    KWInteractionUsageData::shared();
    const auto config = serviceConfigOrDefault<KWInteractionConfig>();
    for (const auto& [id, interaction] : config.interactions) {
        addInteraction(id, interaction);
    }
}

void KWInteractionManager::addInteraction(const std::string& id, InteractionConfig config) {
    const auto interaction = make<KWInteraction>(id, std::move(config));
    interactions_[id] = interaction;
    interaction->init(notificationCenter);
}

bool KWInteractionManager::perform(std::string_view id, const InteractionParams& params) {
    KWInteraction* interaction = findOrWarn(id);
    if (!interaction || !interaction->criteriaAreMet()) return false;
    interaction->performAction(params);
    return true;
}

void KWInteractionManager::reset(std::string_view id) {
    if (KWInteraction* interaction = findOrWarn(id)) interaction->reset();
}

KWInteraction* KWInteractionManager::findOrWarn(std::string_view id) const {
    const auto found = interactions_.find(id);
    if (found != interactions_.end()) return found->second.get();
    print("KWInteractionManager :: WARNING :: no such interaction \"", id, "\".");
    return nullptr;
}

}  // namespace kw

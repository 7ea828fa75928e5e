#include "kwlibrary/KWInteraction/KWInteractionGTMParser.h"

#include "kwlibrary/core/KWNonStandardTableUtil.h"
#include "kwlibrary/services/KWTagsManager.h"

namespace kw::KWInteractionGTMParser {

namespace {

template <class Callback>
Callback lookUp(const std::map<std::string, Callback>& callbacks, const Value& name) {
    const auto found = name.text() ? callbacks.find(*name.text()) : callbacks.end();
    return found == callbacks.end() ? Callback() : found->second;
}

InteractionConfig parse(const Value& data, const InteractionCallbacks& callbacks) {
    InteractionConfig config;
    for (const auto& [name, criterion] : data["criteria"].entries()) {
        config.criteria[name.toString()] = {
            .target = criterion["target"],
            .update = lookUp(callbacks.update, criterion["update"]),
            .condition = lookUp(callbacks.condition, criterion["condition"])};
    }
    if (data["action"].isTable()) config.action = InteractionAction::fromData(data["action"]);
    return config;
}

}  // namespace

InteractionConfigs newInteractionsConfig(const Params& params) {
    InteractionCallbacks callbacks = params.actions;
    InteractionCallbacks common = KWInteractionCommonActions::byName();
    callbacks.update.merge(common.update);
    callbacks.condition.merge(common.condition);

    InteractionConfigs configs;
    for (const auto& [key, entry] : params.gtmMacros.entries()) {
        const std::string id = key.toString();
        const Value data = entry.isTable() ? entry : KWTagsManager::shared().getTable(id);
        configs[id] = parse(KWNonStandardTableUtil::generalTableCopy(data), callbacks);
    }
    return configs;
}

}  // namespace kw::KWInteractionGTMParser

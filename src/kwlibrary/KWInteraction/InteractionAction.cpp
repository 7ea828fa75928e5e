#include "kwlibrary/KWInteraction/InteractionAction.h"

#include <algorithm>

#include "kwlibrary/KWInteraction/KWInteractionConfig.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Console.h"

namespace kw {

namespace {

constexpr std::string_view kLibraryActions[] = {
    kFeedbackContentModuleFile,  kRateDialogueModulePath, kMailDialogueModulePath,
    kFeedbackDialogueModulePath, kRateActionModulePath,
};

bool isInteractionAction(std::string_view path) {
    const auto isIn = [path](const auto& paths) {
        return std::find(std::begin(paths), std::end(paths), path) != std::end(paths);
    };
    if (isIn(kLibraryActions)) return true;
    const auto* config = serviceConfig<KWInteractionConfig>();
    return config && isIn(config->actions);
}

}  // namespace

InteractionAction InteractionAction::fromData(const Value& data) {
    return {.config = data["config"].text().value_or(""), .params = data["params"]};
}

void InteractionAction::run() const {
    if (const auto* callback = std::get_if<ActionCallback>(&config)) return (*callback)(params);

    const auto& path = std::get<std::string>(config);
    if (!isInteractionAction(path)) {
        return print("KWInteraction :: WARNING :: no such action \"", path, "\".");
    }
    if (const auto* module = require<ActionModule>(path)) return module->run(params);
    check(static_cast<bool>(contentStack),
          concat("KWInteraction :: ERROR :: action \"", path, "\" needs a content stack."));
    contentStack->pushContentAndStart(path, params);
}

}  // namespace kw

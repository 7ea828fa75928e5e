#include "kwlibrary/KWInteraction/InteractionModules.h"

#include "kwlibrary/KWInteraction/KWFeedbackDialogue.h"
#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWMailDialogue.h"
#include "kwlibrary/KWInteraction/KWRate.h"
#include "kwlibrary/KWInteraction/KWRateDialogue.h"
#include "kwlibrary/KWInteraction/KWRating.h"

namespace kw {

namespace {

constexpr std::string_view kStatelessModules[] = {
    "kwlibrary.KWInteraction.KWInteraction",
    "kwlibrary.KWInteraction.KWInteractionCenter",
    "kwlibrary.KWInteraction.KWInteractionCommonActions",
    "kwlibrary.KWInteraction.KWInteractionGTMParser",
    "kwlibrary.KWMail",
    "kwlibrary.KWRate",
};

void defineAction(std::string_view path, const ActionCallback& callback) {
    modules().define(path, [callback] { return make<ActionModule>(callback); });
}

template <class Config>
void defineDialogue(std::string_view path, bool (*newDialogue)(const Config&)) {
    defineAction(path, [newDialogue](const Value& data) { newDialogue(Config::fromData(data)); });
}

}  // namespace

void defineInteractionModules() {
    for (const std::string_view path : kStatelessModules) {
        modules().defineFunctions(path);
    }
    modules().define<KWInteractionManager>();
    modules().define<KWInteractionUsageData>();
    modules().define<KWRating>();

    defineDialogue(kRateDialogueModulePath, KWRateDialogue::newDialogue);
    defineDialogue(kMailDialogueModulePath, KWMailDialogue::newDialogue);
    defineDialogue(kFeedbackDialogueModulePath, KWFeedbackDialogue::newDialogue);
    defineAction(kRateActionModulePath, [](const Value&) { KWRate::rate(); });
}

}  // namespace kw

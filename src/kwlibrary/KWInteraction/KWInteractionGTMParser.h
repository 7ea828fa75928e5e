#pragma once

#include "kwlibrary/KWInteraction/KWInteractionCommonActions.h"

/// Builds interactions from data, which names its updates and conditions:
///
///     {"criteria": {"playCount": {"target": 8, "update": "incremental", "condition": "multiple"}},
///      "action": {"config": "kwlibrary.KWRateAction", "params": {}}}
namespace kw::KWInteractionGTMParser {

struct Params {
    /// By interaction id: a record as above, or anything else for the tag table of that id.
    Value gtmMacros;
    /// The game's own callbacks, which win over the common ones.
    InteractionCallbacks actions;
};

/// A name that stands for no callback leaves its criterion without one.
InteractionConfigs newInteractionsConfig(const Params& params);

}  // namespace kw::KWInteractionGTMParser

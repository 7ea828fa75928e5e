#pragma once

#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

/// One interaction's usage values, by criterion name. The record is live: a change is saved.
struct UsageData {
    Value data;
};

/// The usage values of every interaction, saved when the app is left and at no other time.
class KWInteractionUsageData : public Service<KWInteractionUsageData> {
public:
    static constexpr std::string_view kModulePath =
        "kwlibrary.KWInteraction.KWInteractionUsageData";
    static constexpr std::string_view kFileName = "KWInteractionsUsageDataFileName.json";

    /// Empty for an interaction that has none yet.
    UsageData forInteraction(std::string_view id);

private:
    void load() override;

    Value table_;
};

}  // namespace kw

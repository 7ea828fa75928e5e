#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/KWPluginWrappers/KWGTM.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

/// Values that can be tuned without a new build: the tag container's when it has loaded, else
/// those of the default files. Asking for a default that the files lack is a programming error.
class KWTagsManager : public Service<KWTagsManager> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTagsManager";

    /// A read-only view that always has the default's shape: at any depth, a field that the
    /// container lacks or has with another type reads as the default's, and is reported.
    ///
    ///     getTable("packsConfig")["Pack5"]["unlockStars"].number()
    Value getTable(std::string_view key);
    /// The same, but nothing instead of an error when the shipped files lack that table: for a
    /// caller that has to start even if one of them is damaged.
    Value findTable(std::string_view key);

    /// The default also stands in for the container's empty text.
    std::optional<std::string> getString(std::string_view key);
    /// Once the container has loaded these are its values, even when it has none.
    std::optional<double> getNumber(std::string_view key);
    std::optional<bool> getBoolean(std::string_view key);

private:
    void load() override;
    const Value& defaults();
    Value defaultFor(std::string_view key, std::string_view expectedType);

    Value defaults_;
};

}  // namespace kw

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// A container of remotely tunable values. Unlike most plug-ins it answers at once.
class KWNTagsManager : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNTagsManager";

    /// Tells whether the container is ready.
    virtual bool init(std::string_view containerId) = 0;

    /// The key's value as JSON text.
    virtual std::optional<std::string> getTable(std::string_view key) = 0;
    virtual std::optional<std::string> getString(std::string_view key) = 0;
    virtual std::optional<double> getNumber(std::string_view key) = 0;
    virtual std::optional<bool> getBoolean(std::string_view key) = 0;

    virtual void pushString(std::string_view key, std::string_view value) = 0;
    virtual void pushNumber(std::string_view key, double value) = 0;
    virtual void pushBoolean(std::string_view key, bool value) = 0;
};

}  // namespace kw

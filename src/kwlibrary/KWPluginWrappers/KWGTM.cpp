/*
 * Reads and pushes the values of a tag container through a native plug-in. `load` finds the
 * plug-in and opens the container chosen for the store; the other methods test only the plug-in,
 * not whether the container was ready.
 */
#include "kwlibrary/KWPluginWrappers/KWGTM.h"

#include "kwlibrary/KWNatives/NativePlugin.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Json.h"

namespace kw {

namespace {

// The first matching store wins, in the order Google, Apple, Amazon. Any other store gets an empty
// id, which makes `load` skip `init`.
std::string containerId() {
    const auto config = serviceConfigOrDefault<KWTagsManagerConfig>();
    if (KWStore().google) return config.googleId;
    if (KWStore().apple) return config.appleId;
    return KWStore().amazon ? config.amazonId : "";
}

bool isPushable(const Value& value, std::string_view operation, std::string_view typeName) {
    if (value.typeName() == typeName) return true;
    print("KWTagsManager :: Warning :: Argument #2 to ", operation, " should be a ", typeName);
    return false;
}

}  // namespace

void KWGTM::load() {
    plugin_ = findNativePlugin<KWNTagsManager>();
    const std::string id = containerId();
    loadedTags_ = plugin_ && !id.empty() && plugin_->init(id);
}

Value KWGTM::getTable(std::string_view key) {
    if (!plugin_) return {};
    // A weak reference lets callers share one decoded table without the memo keeping it alive.
    // After the last holder lets go, the next call decodes afresh.
    std::weak_ptr<Table>& memo = tables_[std::string(key)];
    if (auto table = memo.lock()) return table;

    // Text that cannot be decoded ends as a default `Value`, not as an error.
    Value decoded = json::decode(plugin_->getTable(key).value_or("")).value_or(Value());
    memo = decoded.table();
    return decoded;
}

std::optional<std::string> KWGTM::getString(std::string_view key) {
    return plugin_ ? plugin_->getString(key) : std::nullopt;
}

std::optional<double> KWGTM::getNumber(std::string_view key) {
    return plugin_ ? plugin_->getNumber(key) : std::nullopt;
}

std::optional<bool> KWGTM::getBoolean(std::string_view key) {
    return plugin_ ? plugin_->getBoolean(key) : std::nullopt;
}

void KWGTM::pushString(std::string_view key, const Value& value) {
    if (plugin_ && isPushable(value, "pushString", "string")) {
        // The type check must come first, because the optional is dereferenced unchecked.
        plugin_->pushString(key, *value.text());
    }
}

void KWGTM::pushNumber(std::string_view key, const Value& value) {
    if (plugin_ && isPushable(value, "pushNumber", "number")) {
        plugin_->pushNumber(key, *value.number());
    }
}

void KWGTM::pushBoolean(std::string_view key, const Value& value) {
    if (plugin_ && isPushable(value, "pushBoolean", "boolean")) {
        plugin_->pushBoolean(key, *value.flag());
    }
}

}  // namespace kw

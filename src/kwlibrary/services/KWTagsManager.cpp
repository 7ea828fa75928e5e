#include "kwlibrary/services/KWTagsManager.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWTable.h"
#include "kwlibrary/core/KWTableProxy.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "kwlibrary/services/KWAnalytics.h"
#include "platform/base/Error.h"

namespace kw {

namespace {

Value readDefaults() {
    Value defaults = Value::record();
    for (const std::string& file : serviceConfigOrDefault<KWTagsManagerConfig>().fileList) {
        const Value data = KWTableToFile::read(file, Directory::Resource);
        if (data.isTable()) table::merge(defaults, data);
    }
    return defaults;
}

Value readField(const Value& source, const Value& defaults, const Value& key);

/// `source` itself when it has the shape of `defaults`, else a mended copy.
Value withShapeOf(const Value& defaults, const Value& source) {
    Value mended = source;
    for (const auto& [key, unused] : defaults.entries()) {
        // A list may be tuned to be shorter than its default.
        if (key.number() && source[key].isNothing()) continue;
        const Value field = readField(source, defaults, key);
        if (field == source[key]) continue;
        if (mended == source) mended = table::shallowcopy(source);
        mended.set(key, field);
    }
    return mended;
}

Value readField(const Value& source, const Value& defaults, const Value& key) {
    Value tuned = source[key];
    Value shipped = defaults[key];
    if (!shipped.isSet() || tuned == shipped) return tuned;
    if (tuned.type() == shipped.type())
        return tuned.isTable() ? withShapeOf(shipped, tuned) : tuned;

    KWAnalytics::shared().sendErrorHit(
        format("KWTagsManager: Wrong table in GTM table for '%s'. Expected '%s' got '%s'",
               key.toString(), shipped.typeName(), tuned.typeName()));
    return shipped;
}

}  // namespace

void KWTagsManager::load() {
    KWGTM::shared();
}

Value KWTagsManager::getTable(std::string_view key) {
    const Value defaults = defaultFor(key, "table");
    const Value tuned = KWGTM::shared().hasLoaded() ? KWGTM::shared().getTable(key) : Value();
    const Value source = tuned.isTable() ? tuned : defaults;

    const auto read = [source, defaults](const Value& field) {
        return readField(source, defaults, field);
    };
    return KWTableProxy::newProxy(defaults,
                                  {.read = read, .write = KWTableProxy::readOnlyNewIndex});
}

Value KWTagsManager::findTable(std::string_view key) {
    return defaults()[key].isTable() ? getTable(key) : Value();
}

std::optional<std::string> KWTagsManager::getString(std::string_view key) {
    if (KWGTM::shared().hasLoaded()) {
        auto text = KWGTM::shared().getString(key);
        if (text != "") return text;
    }
    return defaultFor(key, "string").text();
}

std::optional<double> KWTagsManager::getNumber(std::string_view key) {
    KWGTM& container = KWGTM::shared();
    return container.hasLoaded() ? container.getNumber(key) : defaultFor(key, "number").number();
}

std::optional<bool> KWTagsManager::getBoolean(std::string_view key) {
    KWGTM& container = KWGTM::shared();
    return container.hasLoaded() ? container.getBoolean(key) : defaultFor(key, "boolean").flag();
}

const Value& KWTagsManager::defaults() {
    if (defaults_.isNothing()) defaults_ = readDefaults();
    return defaults_;
}

Value KWTagsManager::defaultFor(std::string_view key, std::string_view expectedType) {
    Value value = defaults()[key];
    if (value.typeName() != expectedType) {
        fail(format("Default value with wrong type. Expected '%s', got '%s'", expectedType,
                    value.typeName()));
    }
    return value;
}

}  // namespace kw

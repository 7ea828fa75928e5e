/*
 * Replaces the tag container with a single record that the getters read and the push methods
 * write. What the code under test pushes can therefore be read back by key, and the test can
 * preset or inspect the same record directly. No order of calls is enforced.
 */
#pragma once

#include <string>

#include "kwlibrary/KWNatives/KWNTagsManager.h"
#include "platform/base/Value.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {

/// A tag container whose values the test sets. A table is given as its JSON text.
class ScriptedTags : public KWNTagsManager {
public:
    Value values = Value::record();
    // The answer that `init` gives. The getters ignore it, so values can be read even after a
    // failed `init`.
    bool isReady = true;
    std::string openedContainer;

    bool init(std::string_view containerId) override {
        openedContainer = containerId;
        return isReady;
    }

    // Tables and strings share one entry per key, so setting one replaces the other.
    std::optional<std::string> getTable(std::string_view key) override { return getString(key); }
    std::optional<std::string> getString(std::string_view key) override {
        return values[key].text();
    }
    std::optional<double> getNumber(std::string_view key) override { return values[key].number(); }
    std::optional<bool> getBoolean(std::string_view key) override { return values[key].flag(); }

    void pushString(std::string_view key, std::string_view value) override {
        values.set(key, value);
    }
    void pushNumber(std::string_view key, double value) override { values.set(key, value); }
    void pushBoolean(std::string_view key, bool value) override { values.set(key, value); }
};

}  // namespace kw::test

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWNatives/KWNTagsManager.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"

namespace kw {

struct KWTagsManagerConfig {
    static constexpr std::string_view kConfigName = "KWTagsManagerConfig";

    /// The container of each store's build. Empty: none is opened.
    std::string appleId;
    std::string googleId;
    std::string amazonId;
    /// The default files among the resources; a later one overrides an earlier.
    std::vector<std::string> fileList;
};

/// The bridge to the tag container. Without its plug-in every operation gives nothing.
class KWGTM : public Service<KWGTM> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWGTM";

    /// Whether the container was ready at launch. One that gets ready later is not noticed.
    bool hasLoaded() const { return loadedTags_; }

    /// The decoded table: the same one for as long as anybody holds it.
    Value getTable(std::string_view key);
    std::optional<std::string> getString(std::string_view key);
    std::optional<double> getNumber(std::string_view key);
    std::optional<bool> getBoolean(std::string_view key);

    /// A value of another type is refused with a warning.
    void pushString(std::string_view key, const Value& value);
    void pushNumber(std::string_view key, const Value& value);
    void pushBoolean(std::string_view key, const Value& value);

private:
    void load() override;

    Ref<KWNTagsManager> plugin_;
    bool loadedTags_ = false;
    std::map<std::string, std::weak_ptr<Table>> tables_;
};

}  // namespace kw

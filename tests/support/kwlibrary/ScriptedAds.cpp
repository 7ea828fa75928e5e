/*
 * Formats the calls noted by the scripted ad classes and registers scripted plug-ins with the
 * host. Most plug-ins go in under the name given, but KWNAdX ones get numbered names, which a
 * shared factory later hands out to whoever asks for an instance.
 */
#include "support/kwlibrary/ScriptedAds.h"

#include "platform/base/Format.h"
#include "support/platform/AddPlugin.h"

namespace kw::test {

namespace {

// Two counters run over the same names: the first plug-in added is KWNAdX1, and the first
// newInstance returns KWNAdX1 too. Asking for more instances than were added yields a name that
// addAdPlugin has not filled.
class ScriptedAdXFactory : public KWNAdXFactory {
public:
    std::string reserveName() { return concat("KWNAdX", ++added_); }
    std::string newInstance() override { return concat("KWNAdX", ++handedOut_); }

private:
    int added_ = 0;
    int handedOut_ = 0;
};

}  // namespace

std::string AdCallLog::takeCalls() {
    return std::exchange(calls_, {});
}

void AdCallLog::note(std::string_view name, const std::vector<Value>& arguments) {
    calls_ += concat(calls_.empty() ? "" : " ", name);
    for (const Value& argument : arguments) {
        // Comparing addresses tells the first argument from a later one of equal value. After
        // "init", a banner call makes the log "init showBanner(0, 430, phone)".
        calls_ += concat(&argument == &arguments.front() ? "(" : ", ", argument.toString());
    }
    if (!arguments.empty()) calls_ += ")";
}

Ref<ScriptedAdPlugin> addAdPlugin(Host& host, std::string_view name) {
    auto plugin = make<ScriptedAdPlugin>();
    if (name != "KWNAdX") {
        host.plugins().add(std::string(name), plugin);
        return plugin;
    }
    // The factory is made with the first KWNAdX plug-in and reused for later ones, so the
    // numbering goes on.
    auto factory = host.plugins().find<ScriptedAdXFactory>(KWNAdXFactory::kPluginName);
    if (!factory) factory = addPlugin<ScriptedAdXFactory>(host);
    host.plugins().add(factory->reserveName(), plugin);
    return plugin;
}

}  // namespace kw::test

/*
 * Turns dotted paths into loaded modules. require answers from its weak cache or asks resolve,
 * which works out the candidate paths and tries them in turn through tryLoading, where a standard
 * exception becomes null. oldRequire does the real work: it makes the module, records it in
 * loaded_ and loadOrder_, and then runs its load, which may require further modules. loaded_ owns
 * the modules, while loadOrder_ tells the destructor in which order to end them.
 */
#include "kwlibrary/core/KWRequire.h"

#include <exception>

#include "platform/base/Console.h"

namespace kw {

namespace {

constexpr std::string_view kLegacyFolder = "kwlibrary.old.";

/// "kwlibrary.KWFB-v1" is the folder "kwlibrary.", the name "KWFB" and the version "v1".
struct ModulePath {
    explicit ModulePath(std::string_view path) {
        // Without a dot, rfind gives npos and adding 1 wraps to 0, so the folder is empty and the
        // name starts at the front. The dash is sought only from there on, so one in a folder name
        // does not begin a version.
        const std::size_t nameStart = path.rfind('.') + 1;
        const std::size_t dash = path.find('-', nameStart);
        folder = path.substr(0, nameStart);
        name = path.substr(nameStart, dash - nameStart);
        if (dash != std::string_view::npos) version = path.substr(dash + 1);
    }

    std::string versionedName() const { return version.empty() ? name : name + "-" + version; }

    std::string folder;
    std::string name;
    std::string version;
};

class FunctionsModule : public Module {
public:
    explicit FunctionsModule(std::vector<std::string> dependencies)
        : dependencies_(std::move(dependencies)) {}

private:
    void load() override {
        for (const std::string& path : dependencies_) {
            // A dependency that cannot be loaded is printed and passed over; it does not make this
            // module fail.
            require(path);
        }
    }

    std::vector<std::string> dependencies_;
};

}  // namespace

ModuleRegistry::~ModuleRegistry() {
    while (!loadOrder_.empty()) {
        // The extracted node holds the module until the end of the loop body, so by the time it is
        // released both records of it are gone.
        const auto newest = loaded_.extract(loadOrder_.back());
        loadOrder_.pop_back();
    }
}

void ModuleRegistry::define(std::string_view path, Factory factory) {
    factories_[std::string(path)] = std::move(factory);
}

void ModuleRegistry::defineFunctions(std::string_view path, std::vector<std::string> dependencies) {
    define(path, [dependencies = std::move(dependencies)] {
        return std::make_shared<FunctionsModule>(dependencies);
    });
}

Ref<Module> ModuleRegistry::require(std::string_view path) {
    if (const auto known = requested_.find(path); known != requested_.end()) {
        // The cache holds weak pointers and so keeps no module alive; an expired entry is resolved
        // again.
        if (auto module = known->second.lock()) return module;
    }
    auto module = resolve(path);
    if (module) requested_[std::string(path)] = module;
    return module;
}

Ref<Module> ModuleRegistry::resolve(std::string_view path) {
    ModulePath request(path);
    std::string fullPath(path);
    // Only a request without a version is redirected. If "KWFB" maps to "KWFB-v1", then
    // "kwlibrary.KWFB" keeps its folder and is tried as "kwlibrary.old.KWFB-v1",
    // "kwlibrary.KWFB-v1" and finally "kwlibrary.KWFB".
    if (const auto entry = redirections.find(request.name);
        request.version.empty() && entry != redirections.end()) {
        ModulePath target(entry->second);
        if (target.folder.empty()) target.folder = request.folder;
        request = target;
        fullPath = request.folder + request.versionedName();
    }

    if (!request.version.empty()) {
        if (auto old = tryLoading(concat(kLegacyFolder, request.versionedName()), true)) return old;
    }
    if (auto module = tryLoading(fullPath, false)) return module;
    return tryLoading(request.folder + request.name, false);
}

Ref<Module> ModuleRegistry::tryLoading(std::string_view path, bool isSilent) {
    try {
        return oldRequire(path);
    } catch (const std::exception& error) {
        if (!isSilent) print(error.what());
        return nullptr;
    }
}

Ref<Module> ModuleRegistry::oldRequire(std::string_view path) {
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;

    const std::string key(path);
    auto module = makeModule(path);
    // Recorded before load runs, so that modules which require each other find this instance
    // instead of making it again without end.
    loaded_[key] = module;
    loadOrder_.push_back(key);
    try {
        module->load();
    } catch (...) {
        // A failed module is forgotten, so a later request starts afresh. It is erased by key
        // because modules loaded by its load may stand after it in loadOrder_.
        loaded_.erase(key);
        std::erase(loadOrder_, key);
        throw;
    }
    return module;
}

Ref<Module> ModuleRegistry::makeModule(std::string_view path) const {
    if (const auto factory = factories_.find(path); factory != factories_.end()) {
        return factory->second();
    }
    // Finders are asked in the order they were added, and only for a path without a factory.
    for (const Finder& finder : finders_) {
        if (auto module = finder(path)) return module;
    }
    // A plain exception, because a missing module is routine and needs no stack trace.
    throw std::runtime_error(concat("module '", path, "' not found"));
}

Module* ModuleRegistry::find(std::string_view path) const {
    const auto known = loaded_.find(path);
    return known == loaded_.end() ? nullptr : known->second.get();
}

}  // namespace kw

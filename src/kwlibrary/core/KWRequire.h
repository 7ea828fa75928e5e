#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Current.h"
#include "platform/base/Object.h"

namespace kw {

/// What a dotted module path stands for. A module is made once in a run, and all of its state
/// lives in that instance. A module that is only functions is a plain `Module`.
class Module : public virtual Object {
protected:
    friend class ModuleRegistry;

    /// Runs once, when the module can already be found. Work that reaches other modules goes here
    /// and not into the constructor, so that they may reach back.
    virtual void load() {}
};

/// A module that is plain data: a configuration, a style sheet, an atlas descriptor.
template <class T>
class ValueModule : public Module {
public:
    explicit ValueModule(T initial) : value(std::move(initial)) {}

    T value;
};

/// Finds modules by dotted path and owns those that have been loaded.
class ModuleRegistry : public Current<ModuleRegistry> {
public:
    using Factory = std::function<Ref<Module>()>;
    /// Serves the paths that nobody defined, or gives null.
    using Finder = std::function<Ref<Module>(std::string_view path)>;

    ModuleRegistry() = default;
    /// Ends the modules, the last loaded first.
    ~ModuleRegistry();

    /// Says how to make the module at `path`, replacing an earlier definition. Nothing runs yet.
    void define(std::string_view path, Factory factory);

    /// Defines a module class under its `kModulePath`.
    template <std::derived_from<Module> T>
    void define() {
        define(T::kModulePath, [] { return std::make_shared<T>(); });
    }

    /// Defines a module whose value `makeValue` returns.
    template <class F>
    void defineValue(std::string_view path, F makeValue) {
        define(path, [makeValue] {
            return std::make_shared<ValueModule<decltype(makeValue())>>(makeValue());
        });
    }

    /// Defines a module without state, whose loading only loads `dependencies`.
    void defineFunctions(std::string_view path, std::vector<std::string> dependencies = {});

    void addFinder(Finder finder) { finders_.push_back(std::move(finder)); }

    /// Module names that are served from another path, whatever folder they are asked for in.
    std::map<std::string, std::string, std::less<>> redirections;

    /// `resolve`, remembering each success by the exact text asked for.
    Ref<Module> require(std::string_view path);
    /// Tries the redirection, the legacy folder, the full path and the path without its version.
    /// Never throws: it prints what went wrong and gives null.
    Ref<Module> resolve(std::string_view path);
    /// Loads exactly `path`, once. Throws when it is missing or fails.
    Ref<Module> oldRequire(std::string_view path);

    /// The module at `path` if it has been loaded, without loading it.
    Module* find(std::string_view path) const;
    bool isDefined(std::string_view path) const { return factories_.contains(path); }
    /// The paths loaded so far, in the order in which their loading began.
    const std::vector<std::string>& loadOrder() const { return loadOrder_; }

private:
    Ref<Module> makeModule(std::string_view path) const;
    Ref<Module> tryLoading(std::string_view path, bool isSilent);

    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<Finder> finders_;
    std::map<std::string, Ref<Module>, std::less<>> loaded_;
    std::vector<std::string> loadOrder_;
    std::map<std::string, std::weak_ptr<Module>, std::less<>> requested_;
};

inline ModuleRegistry& modules() {
    return ModuleRegistry::current();
}

/// The module at `path` if it is a `T`, implements `T` or holds a `T` as its value; else null.
template <class T = Module>
T* require(std::string_view path) {
    Module* module = modules().require(path).get();
    if constexpr (!std::is_abstract_v<T> && !std::is_base_of_v<Module, T>) {
        if (auto* holder = dynamic_cast<ValueModule<T>*>(module)) return &holder->value;
    }
    return dynamic_cast<T*>(module);
}

/// A module that code reaches by its type: `KWCredits::shared().getCredits(...)`. `T` names its
/// path in `kModulePath`.
template <class T>
class Service : public Module {
public:
    /// The run's one instance, loaded on first use.
    static T& shared() {
        ModuleRegistry& registry = modules();
        if (Module* module = registry.find(T::kModulePath)) return dynamic_cast<T&>(*module);
        if (!registry.isDefined(T::kModulePath)) registry.define<T>();
        return dynamic_cast<T&>(*registry.oldRequire(T::kModulePath));
    }
};

}  // namespace kw

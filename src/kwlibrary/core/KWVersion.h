#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/KWRequire.h"

namespace kw {

/// The settings key of the data version.
inline constexpr std::string_view kKWVersionNumber = "KWVersionNumber";

/// The value of a module that offers migration steps by name. A step tells whether it succeeded.
using MigrationSteps = std::map<std::string, std::function<bool()>, std::less<>>;

/// A step of a module of `MigrationSteps`, which is loaded only if the step has to run.
struct NamedStep {
    std::string module;
    std::string function;
};

using Fixture = std::variant<std::function<bool()>, NamedStep>;
using SetupStep = std::variant<std::function<void()>, NamedStep>;

struct KWVersionConfig {
    static constexpr std::string_view kConfigName = "KWVersionConfig";

    /// The data version that this build expects.
    int version = 1;
    /// By the version that each brings the data up to. A version without one needs no migration.
    std::map<int, Fixture> fixtures;
    /// Run in order on the very first start, in place of the fixtures.
    std::vector<SetupStep> initialSetup;
};

/// Brings the stored data up to the version that the build expects.
class KWVersion : public Service<KWVersion> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWVersion";

    /// Runs the initial setup or the migrations, whichever is due.
    void init() const;
    /// Records each step as it succeeds, so that the next launch takes up where one failed. The
    /// stored version is never lowered.
    void forwardToVersion(int targetVersion) const;
    /// Tells whether the fixture succeeded.
    static bool loadFixture(const Fixture& fixture);
};

}  // namespace kw

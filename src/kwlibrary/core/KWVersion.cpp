/*
 * Keeps the version of the stored data in the settings and moves it up to the one in the config.
 * Without a usable stored version `init` runs the setup steps and records the target at once;
 * otherwise `forwardToVersion` climbs one version at a time. A step is either a function held in
 * the config or a name, which `findStep` looks up through `require` when the step's turn comes.
 */
#include "kwlibrary/core/KWVersion.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"

namespace kw {

namespace {

constexpr std::string_view kName = "KWVersion";

const KWVersionConfig& config() {
    const auto* found = serviceConfig<KWVersionConfig>();
    checkIn(found != nullptr, kName, "init", "KWVersionConfig not found!");
    return *found;
}

/// Absent too when the store holds something that cannot be a version.
std::optional<int> storedVersion() {
    const auto version = KWSettings::shared().read(kKWVersionNumber).integer();
    // An absent optional compares less than 0, so a missing number and a negative one both end up
    // absent.
    return version >= 0 ? version : std::nullopt;
}

void setVersion(int version) {
    KWSettings::shared().write(kKWVersionNumber, version);
}

/// Empty when the module or its step is missing.
std::function<bool()> findStep(const NamedStep& name) {
    const auto* steps = require<MigrationSteps>(name.module);
    return steps && steps->contains(name.function) ? steps->at(name.function) : nullptr;
}

void runSetupStep(const SetupStep& step) {
    const auto* name = std::get_if<NamedStep>(&step);
    if (!name) return std::get<std::function<void()>>(step)();
    // A named setup step that cannot be found is passed over, whereas `loadFixture` checks that
    // its step exists.
    if (const auto function = findStep(*name)) function();
}

}  // namespace

void KWVersion::init() const {
    const KWVersionConfig& versions = config();
    if (storedVersion()) return forwardToVersion(versions.version);

    std::for_each(versions.initialSetup.begin(), versions.initialSetup.end(), runSetupStep);
    // Written after the last step, so a setup that is cut short by an exception starts again from
    // its first step at the next launch.
    setVersion(versions.version);
}

void KWVersion::forwardToVersion(int targetVersion) const {
    int current = storedVersion().value_or(0);
    if (targetVersion < current) {
        warnIn(kName, "forwardToVersion", "update version is older that current version!");
    }
    const auto& fixtures = config().fixtures;
    // From 2 to 4 with a fixture for 4 only, version 3 is recorded without any work and then
    // fixture 4 runs. If that returns false, 3 stays stored. A target below the current version
    // never enters the loop.
    while (current < targetVersion) {
        const auto fixture = fixtures.find(current + 1);
        if (fixture != fixtures.end() && !loadFixture(fixture->second)) {
            return warnIn(kName, "forwardToVersion",
                          format("failed when running fixture #%d! (current version: %d)",
                                 current + 1, current));
        }
        setVersion(++current);
    }
}

bool KWVersion::loadFixture(const Fixture& fixture) {
    const auto* name = std::get_if<NamedStep>(&fixture);
    if (!name) return std::get<std::function<bool()>>(fixture)();

    const auto function = findStep(*name);
    checkIn(function != nullptr, kName, "loadFixture",
            concat("load method ", name->function, " not found!"));
    return function();
}

}  // namespace kw

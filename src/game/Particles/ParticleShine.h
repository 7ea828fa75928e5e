#pragma once

#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"

namespace kw::game {

/// An emitter id for callers that need only one.
inline constexpr const char* ShineEmitterId = "ShineEmitterId";

/// Drives the emitter of that id in `KWParticles`.
struct ShineEmitter {
    std::string id;

    void start(bool oneShot = false) const;
    void stop() const;
    void setPosition(double x, double y) const;
};

/// A burst of little stars. The caller keeps `KWParticles` updating, and deletes the emitters.
class ParticleShine : public Service<ParticleShine> {
public:
    static constexpr std::string_view kModulePath = "Particles.ParticleShine";

    /// At the top of the screen and stopped. An id that is in use gives the emitter that has it.
    ShineEmitter newEmitter(const std::string& id);
    /// The same with four times as many stars.
    ShineEmitter newEmitterBig(const std::string& id);

private:
    void load() override;
};

}  // namespace kw::game

#pragma once

#include "kwlibrary/kits/particles/KWParticles.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {

/// The particle system, stepped by hand. There is one emitter, "e", which points up from 100, 100.
class ParticlesTest : public LibraryTest {
protected:
    static constexpr double kLong = 100'000;
    static constexpr const char* kPicture = "kwlibrary/KWAssets/KWClose_button.png";

    ParticlesTest() {
        particles.CreateEmitter("e", {.x = 100, .y = 100});
        particles.Update();
    }

    /// Makes `properties` the only type of "e", called "t". Without looks it gets a picture.
    void attach(ParticleProperties properties, double rate, double duration = kLong,
                double delay = 0) {
        if (properties.imagePath.empty()) properties.imagePath = {kPicture};
        if (particles.ParticleTypes().find("t")) particles.DeleteParticleType("t");
        particles.CreateParticleType("t", std::move(properties));
        particles.AttachParticleType("e", "t", rate, duration, delay);
    }

    /// Replaces all particles with `count` new ones, and gives the first. They have taken one step
    /// of 1 ms.
    Ref<Particle> burst(ParticleProperties properties, int count = 1) {
        particles.ClearParticles();
        attach(std::move(properties), count);
        particles.StartEmitter("e", true);
        step(1);
        return particles.GetParticle(1);
    }

    void step(double milliseconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            host.advance(milliseconds);
            particles.Update();
        }
    }

    std::vector<Ref<Particle>> live() const {
        std::vector<Ref<Particle>> found;
        for (int slot = 1; slot <= particles.GetMaxParticles(); ++slot) {
            if (const auto particle = particles.GetParticle(slot)) found.push_back(particle);
        }
        return found;
    }

    KWParticles& particles = KWParticles::shared();
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "is " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<double>(x), static_cast<double>(y)}).length() < 1e-6;
}

}  // namespace kw::test

/*
 * Keeps the particle types by name: makes them, changes their properties and deletes them. Any
 * change to the properties has to be followed by `prepare`, which `SetParticleProperty` calls
 * itself and `PrepareParticleSettings` offers to callers who write to them directly.
 */
#include "kwlibrary/kits/particles/KWParticles.h"

namespace kw {

void KWParticles::CreateParticleType(std::string_view name,
                                     std::optional<ParticleProperties> properties) {
    if (types_.find(name)) {
        return print("!!! Particles.CreateParticleType(): PARTICLE TYPE '", name,
                     "' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.");
    }
    if (!properties) {
        return print("!!! Particles.CreateParticleType(): '", name,
                     "' NOT CREATED - PLEASE SPECIFY A PROPERTIES TABLE AS PARAMETER!");
    }
    // The default is the content size stored by `load`, so a later change of the viewport does not
    // reach it.
    if (!properties->drawArea)
        properties->drawArea = {0, 0, contentSize_.width, contentSize_.height};
    types_.add(make<ParticleType>(name, std::move(*properties)));
    note("CreateParticleType(): CREATED PARTICLE TYPE '", name, "'.");
}

void KWParticles::SetParticleProperty(std::string_view name, std::string_view property,
                                      const ParticleValue& value) {
    const auto type = types_.find(name);
    if (!type) {
        return print("!!! Particles.SetParticleProperty(): COULD NOT FIND PARTICLE TYPE '", name,
                     "'");
    }
    // An unknown property returns before `prepare`, leaving the type as it was.
    if (!setProperty(type->properties, property, value)) {
        print("!!! Particles.SetParticleProperty(): YOU TRIED TO SET AN UNKNOWN PROPERTY: ");
        return print(property);
    }
    type->prepare();
    note("SetParticleProperty(): SET ", name, ".", property, " (", kindOf(value), ").");
}

void KWParticles::PrepareParticleSettings(std::string_view name) {
    if (const auto type = types_.find(name)) return type->prepare();
    print("!!! Particles.PrepareParticleSettings(): PARTICLE TYPE '", name, "' NOT FOUND!");
}

void KWParticles::DeleteParticleType(std::string_view name) {
    const auto type = types_.find(name);
    if (!type) {
        return print("!!! Particles.DeleteParticleType(): COULD NOT DELETE PARTICLE TYPE '", name,
                     "' (NOT FOUND)");
    }
    // Unlike `DetachParticleTypes`, this does not stop the emitters, which go on with their other
    // types. One left with no active type ends its run in its next frame. Live particles were made
    // with their own reference to the type.
    for (const auto& emitter : emitters_.items()) {
        if (emitter->detachType(name) == 0) continue;
        note("DeleteParticleType(): REMOVING '", name, "' FROM EMITTER '", emitter->name, "'");
    }
    types_.remove(type);
    note("DeleteParticleType(): DELETED PARTICLE TYPE '", name, "'");
}

}  // namespace kw

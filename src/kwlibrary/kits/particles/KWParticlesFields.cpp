/*
 * Creates and deletes FX fields by name, switches them on and off, and manages their listeners.
 * The fields made here are the ones `stepParticles` shows to each live particle in a frame.
 * Particles refer to a field by its number, so deleting one also means going through the
 * particles.
 */
#include "kwlibrary/kits/particles/KWParticles.h"
#include "platform/scene/Stage.h"

namespace kw {

namespace {

/// Null, with a message, when there is no such field.
Ref<FXField> findFor(std::string_view operation, const NamedList<FXField>& fields,
                     std::string_view name) {
    auto field = fields.find(name);
    if (!field)
        print("--> Particles.", operation, "(): SPECIFIED FX FIELD '", name, "' DOES NOT EXIST.");
    return field;
}

}  // namespace

void KWParticles::CreateFXField(std::string_view name, const FXFieldDef& def) {
    if (fields_.find(name)) {
        return print("!!! Particles.CreateFXField(): FX FIELD '", name,
                     "' NOT CREATED - (ALREADY EXISTS)! NAME MUST BE UNIQUE.");
    }
    // Counts up before use, so numbers start at 1 and 0 is left to mean no field in a particle's
    // `currFXField`. `CleanUp` does not reset the counter, so a new field does not get an old
    // one's number.
    fields_.add(stage().root().add<FXField>(name, ++lastFieldId_, def, gFXFieldColor));
    note("CreateFxField(): ADDED FX FIELD '", name, "'");
}

void KWParticles::DeleteFXField(std::string_view name) {
    const auto field = fields_.find(name);
    if (!field) {
        return print("!!! Particles.DeleteFXField(): COULD NOT DELETE FX FIELD '", name,
                     "' (NOT FOUND)");
    }
    fields_.remove(field);
    field->removeSelf();
    // Clears the number from particles that still carry it, so none refers to a field that is
    // gone.
    for (int slot = 1; slot <= particles_.highWaterMark(); ++slot) {
        const auto particle = particles_.at(slot);
        if (particle && particle->currFXField == field->uniqueID) particle->currFXField = 0;
    }
    note("DeleteFXField(): DELETED FX FIELD '", name, "'");
}

void KWParticles::EnableFXField(std::string_view name, bool state) {
    if (const auto field = findFor("EnableFXField", fields_, name)) field->enabled = state;
}

void KWParticles::AddFXListener(std::string_view name,
                                std::function<void(const FXEvent&)> listener) {
    const auto field = findFor("AddFXListener", fields_, name);
    // An empty function is ignored without a message.
    if (field && listener) field->listener_ = field->event.listen(*field, std::move(listener));
}

void KWParticles::RemoveFXListener(std::string_view name) {
    if (const auto field = findFor("RemoveFXListener", fields_, name)) field->listener_.remove();
}

}  // namespace kw

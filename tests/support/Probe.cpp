/*
 * Names the fields that scene data can set on the two test components and registers both with the
 * engine.
 */
#include "support/Probe.h"

#include "engine/io/ComponentRegistry.h"

namespace testing_support {

void Probe::Reflect(engine::FieldSet<Probe>& f) { f.Field("tag", &Probe::tag); }

void Linker::Reflect(engine::FieldSet<Linker>& f) { f.Field("target", &Linker::target).Field("probe", &Linker::probe); }

ENGINE_REGISTER_COMPONENT(Probe);
ENGINE_REGISTER_COMPONENT(Linker);

}  // namespace testing_support

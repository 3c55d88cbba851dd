/*
 * Registers each created veil in a list kept per run, and drops the references that no longer hold
 * a veil whenever the list is asked for.
 */
#include "engine/graphics/veil.h"

#include "engine/core/per_run.h"
#include "engine/templates/fields.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<Veil>>> sVeils;

}  // namespace

REGISTER_COMPONENT(Veil);

void Veil::ListFields(Fields& fields) {
    fields.Required("over", mOver);
}

void Veil::OnCreated() {
    sVeils->emplace_back(this);
}

const std::vector<Ref<Veil>>& Veil::All() {
    std::erase_if(*sVeils, [](const Ref<Veil>& veil) { return !veil; });
    return *sVeils;
}

}  // namespace Engine

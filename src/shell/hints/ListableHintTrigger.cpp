/*
 * Raises a list hint request on pointer down, naming the key, this button and the target panel. A
 * set HintKey wins over the target's name; with neither a key nor a target, the key is empty.
 */
#include "shell/hints/ListableHintTrigger.h"

#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"

namespace PVA::GUI {

engine::SceneObject* ListableHintTrigger::Target() const { return HintTarget ? HintTarget.Get() : Owner().Parent(); }

std::string ListableHintTrigger::GetHintKey() const
{
    if (!HintKey.empty()) {
        return HintKey;
    }
    const auto* target = Target();
    return target ? target->Name() : std::string();
}

void ListableHintTrigger::OnPointerDown(engine::PointerEventData&)
{
    Core::Signals::CreateListHintEvent::Invoke(
        Core::Signals::CreateListHintEventSignalData(GetHintKey(), engine::ObjectHandle(&Owner()), engine::ObjectHandle(Target())));
}

} // namespace PVA::GUI

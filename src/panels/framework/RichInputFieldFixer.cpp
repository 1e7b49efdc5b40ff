#include "panels/framework/RichInputFieldFixer.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"

namespace PVA::GUI {

void RichInputFieldFixer::OnEnable()
{
    routine_.Dispose();
    const auto* field = Owner().GetComponent<engine::InputField>();
    if (!field || !field->RichText()) {
        return;
    }
    remaining_ = Frames;
    // The routine is the component's own: it ends with it, and on disable.
    routine_ = GetScene().GetScheduler().EveryEndOfFrame([this] { Release(); });
}

void RichInputFieldFixer::Release()
{
    if (auto* field = Owner().GetComponent<engine::InputField>()) {
        field->DeactivateInputField(false);
    }
    if (--remaining_ <= 0) {
        routine_.Dispose();
    }
}

} // namespace PVA::GUI

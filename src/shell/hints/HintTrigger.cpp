#include "shell/hints/HintTrigger.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/ExecuteEvents.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "plugins/hints/HintDataDistributor.h"
#include "plugins/hints/HintTextSource.h"
#include "shell/events/CreateHintEvent.h"

#include <chrono>

namespace PVA::GUI {

void HintTrigger::OnPointerDown(engine::PointerEventData& data)
{
    hold_ = {};
    auto* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        return;
    }
    // The event system keeps the pointer's data while the finger is down, and the hold ends with it.
    hold_ = scheduler->After(std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(holdTime)), [this, pointer = &data] {
        hold_ = {};
        ShowHint();
        pointer->Use();
        pointer->eligibleForClick = false;
        // The pressed element hears its release now, or its pressed look (a ripple) would stay on.
        engine::ExecuteEvents::Execute(pointer->pointerPress.Get(), *pointer, &engine::IPointerUpHandler::OnPointerUp);
        pointer->pointerPress.Reset();
        pointer->pointerClick.Reset();
        pointer->pointerDrag.Reset();
    });
}

void HintTrigger::OnPointerUp(engine::PointerEventData&) { hold_ = {}; }

void HintTrigger::ShowHint()
{
    const auto* texts = Core::Services::HintTextSource::Instance();
    const std::string text = texts ? texts->GetHint(HitKey) : Core::Services::HintDataDistributor::UnknownElement;
    const auto corners = Owner().Transform().GetWorldCorners();
    Core::Signals::CreateHintEvent::Invoke(
        Core::Signals::CreateHintEventSignalData(HintModel::HintText{text}, engine::Rect::MinMax(corners[0], corners[2])));
}

} // namespace PVA::GUI

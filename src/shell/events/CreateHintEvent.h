#pragma once

// Show a hint; its text is the shell's hint model.

#include "engine/scene/Rect.h"
#include "foundation/events/EventBase.h"
#include "shell/HintModel.h"

#include <utility>

namespace PVA::Core::Signals {

// The payload of CreateHintEvent.
struct CreateHintEventSignalData {
    PVA::GUI::HintModel::HintText Text;
    // The explained element's rectangle in screen pixels.
    engine::Rect Target;

    CreateHintEventSignalData() = default;
    CreateHintEventSignalData(PVA::GUI::HintModel::HintText text, engine::Rect target) : Text(std::move(text)), Target(target) {}
};

// Show a hint pointing at an on-screen rectangle.
class CreateHintEvent : public MerrowinLab::Events::EventBase<CreateHintEvent, CreateHintEventSignalData> {
public:
    using SignalData = CreateHintEventSignalData;
};

} // namespace PVA::Core::Signals

#pragma once

#include "engine/container/Factory.h"
#include "foundation/app/AppModeType.h"
#include "foundation/states/TypedState.h"

namespace PVA::Core::States {

// Base of the two app-mode states; the layout editor builds them (AppModeState::Factory).
class AppModeState : public TypedState<AppModeType> {
public:
    using Factory = engine::Factory<AppModeType, AppModeState>;
    // Defined by the layout editor with its two states.
    class CustomFactory;

    AppModeType GetAppModeType() const { return StateType(); }
    ::PVA::Core::States::StateEntityType StateEntityType() const override
    {
        return ::PVA::Core::States::StateEntityType::Gui;
    }

protected:
    explicit AppModeState(AppModeType modeType) : TypedState(modeType) {}
};

} // namespace PVA::Core::States

#pragma once

#include "foundation/app/AppModeState.h"

#include <memory>

namespace PVA::Core::States {

// Editor builds the editor mode state, every other value the view mode state.
class AppModeState::CustomFactory : public engine::IFactory<AppModeType, AppModeState> {
public:
    std::unique_ptr<AppModeState> Create(AppModeType modeType) override;
};

} // namespace PVA::Core::States

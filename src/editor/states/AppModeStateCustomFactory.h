#pragma once

#include "editor/states/EditorViewZoom.h"
#include "engine/container/Inject.h"
#include "foundation/app/AppModeState.h"

#include <memory>

namespace PVA::Core::States {

// Editor builds the editor mode state, every other value the view mode state.
class AppModeState::CustomFactory : public engine::IFactory<AppModeType, AppModeState> {
public:
    // Without zoom services the editor view keeps scale 1.
    using Inject = engine::Inject<EditorViewZoom::Services*>;

    CustomFactory() = default;
    explicit CustomFactory(EditorViewZoom::Services* zoom) : zoom_(zoom ? *zoom : EditorViewZoom::Services{}) {}

    std::unique_ptr<AppModeState> Create(AppModeType modeType) override;

private:
    EditorViewZoom::Services zoom_;
};

} // namespace PVA::Core::States

/*
 * Chooses the state object for an app mode; each call builds a new one, and an editor state
 * receives its own copy of the zoom services.
 */
#include "editor/states/AppModeStateCustomFactory.h"

#include "editor/states/AppModeEditorState.h"
#include "editor/states/AppModeViewState.h"

namespace PVA::Core::States {

std::unique_ptr<AppModeState> AppModeState::CustomFactory::Create(AppModeType modeType)
{
    if (modeType == AppModeType::Editor) {
        return std::make_unique<AppModeEditorState>(zoom_);
    }
    return std::make_unique<AppModeViewState>();
}

} // namespace PVA::Core::States

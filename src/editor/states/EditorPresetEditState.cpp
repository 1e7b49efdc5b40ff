#include "editor/states/EditorPresetEditState.h"

#include "editor/preseteditor/PresetExceptions.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"

namespace PVA::Core::States {

void EditorPresetEditState::OnStateEnter(const std::any& args)
{
    if (hooks_.enablePresetEditor) {
        // A preset whose control cannot be made is told, not thrown into the access answer's
        // handling; leaving the preset editor still ends the desktop's edit.
        try {
            hooks_.enablePresetEditor(args);
        } catch (const PresetExceptions& error) {
            MerrowinLab::Utils::AppLogger::PrintError(error.what());
            Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, error.what()));
        }
    }
    ResetActionBar();
}

void EditorPresetEditState::ResetActionBar() const
{
    if (hooks_.resetActionBar) {
        hooks_.resetActionBar();
    }
}

} // namespace PVA::Core::States

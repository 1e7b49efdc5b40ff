/*
 * Answers two widget lookups from two owners: the editor controller, looked up per call and giving
 * null while it does not exist, and the preset switch, held by reference.
 */
#include "app/installers/EditedWidgetSource.h"

#include "editor/controllers/EditorController.h"
#include "editor/preseteditor/PresetEditorStateSwitch.h"

namespace PVA::Installers {

std::shared_ptr<Core::Models::IWidget> EditedWidgetSource::EditorCurrentWidget() const
{
    const auto* editor = Core::Controllers::EditorController::Instance();
    return editor ? editor->CurrentWidgetModel() : nullptr;
}

std::shared_ptr<Core::Models::IWidget> EditedWidgetSource::PresetEditWidget() const { return presets_.PresetWidget(); }

} // namespace PVA::Installers

#pragma once

#include "foundation/widgets/IEditedWidgetSource.h"

namespace PVA::Core::Controllers {
class PresetEditorStateSwitch;
} // namespace PVA::Core::Controllers

namespace PVA::Installers {

// The widgets the editor works on, as the app's current-widget lookups see them: the editor
// session's widget, and the preset's temporary widget while a preset is edited.
class EditedWidgetSource final : public Core::IEditedWidgetSource {
public:
    explicit EditedWidgetSource(Core::Controllers::PresetEditorStateSwitch& presets) : presets_(presets) {}

    std::shared_ptr<Core::Models::IWidget> EditorCurrentWidget() const override;
    std::shared_ptr<Core::Models::IWidget> PresetEditWidget() const override;

private:
    Core::Controllers::PresetEditorStateSwitch& presets_;
};

} // namespace PVA::Installers

#pragma once

#include "editor/states/EditorStateType.h"
#include "model/enums/AttributeEditType.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class EditorStateController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class AttributeEditorPanelProvider;
class EditorAttributePanelStateController;
class EditorOverlayMenuView;

// Follows the editor's state and the user's choice of control, property, attribute and edit
// mode, and asks the panel machine for the matching panel, showing or hiding the overlay. The
// tool bar's edit-option tabs ("edit_control_attribute_mode") pick the edit type while an
// attribute with several is edited. Main thread only.
class EditorOverlayMenuController : public Core::Controllers::Singleton<EditorOverlayMenuController> {
public:
    EditorOverlayMenuController(EditorOverlayMenuView& view, EditorAttributePanelStateController& panels,
                                AttributeEditorPanelProvider* provider = nullptr);

    // Also puts every panel back in its place each time the app enters editor mode.
    void Initialize();
    // A reloaded attribute edit points the overlay at the editor's cached selection again and
    // reloads its panel, or starts the panel afresh for an icon (whose edit type was forgotten).
    void FollowReloadsOf(Core::Controllers::EditorStateController& editor);
    void Dispose();

    void UpdateSelectedControl(std::shared_ptr<Core::Models::ControlModel> control) { selectedControl_ = std::move(control); }
    void UpdateSelectedProperty(std::shared_ptr<Core::Models::IProperty> property);
    void UpdateSelectedAttribute(std::shared_ptr<Core::Models::IAttribute> attribute);
    void ReloadCurrentState();
    void ResetCurrentState();
    void Show();
    void Close();

    // Runs on every editor state change.
    void UpdateState(Core::States::EditorStateType state);
    const std::shared_ptr<Core::Models::ControlModel>& SelectedControl() const { return selectedControl_; }
    // The control whose property or grid the open panel edits; none for the presets panel.
    std::shared_ptr<Core::Models::ControlModel> EditedControl() const { return editsControl_ ? selectedControl_ : nullptr; }

private:
    // The editor remembers what its states were entered with; the overlay takes it from there.
    void TakeEditorSelection(bool withAttribute = true);
    void Request(Core::Models::AttributeEditType type, bool withAttribute = true);

    EditorOverlayMenuView& view_;
    EditorAttributePanelStateController& panels_;
    AttributeEditorPanelProvider* provider_;
    std::shared_ptr<Core::Models::ControlModel> selectedControl_;
    std::shared_ptr<Core::Models::IProperty> selectedProperty_;
    std::shared_ptr<Core::Models::IAttribute> selectedAttribute_;
    bool editsControl_ = false;
    engine::Subscription editorStates_;
    engine::Subscription editModes_;
    engine::Subscription appModes_;
    engine::Subscription reloads_;
};

} // namespace PVA::GUI

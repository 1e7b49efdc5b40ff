#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"

#include <cstdint>

namespace PVA::Core::Controllers {
class AppModeStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {
class EditorUndoRedoStackService;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class GUIView;
class IDropdownMenuStateController;
class NavigationDrawerStateController;
class PopupController;

// The GUI's coarse mode: the editor ignores panning while it is Popup.
enum class GuControlModellerState : std::int32_t { None = 0, View = 1, Editor = 2, Popup = 3 };

// Follows the app mode and the popup layer into one GUI mode. Main thread only.
class GuiController : public Core::Controllers::Singleton<GuiController> {
public:
    // What the fixed buttons drive; any part may be missing.
    struct Buttons {
        GUIView* View = nullptr;
        Core::Services::EditorUndoRedoStackService* UndoRedo = nullptr;
        IDropdownMenuStateController* Dropdowns = nullptr;
        NavigationDrawerStateController* Drawer = nullptr;
    };

    GuiController(PopupController& popups, Core::Controllers::AppModeStateController& appMode, Buttons buttons);

    // Subscribes after the popup controller, so a request has been applied when this one sees it.
    void Initialize();
    GuControlModellerState CurrentState() const { return state_; }
    static void OpenAppSettings();
    void OnPopupState() { state_ = GuControlModellerState::Popup; }
    void OnEditorState() { state_ = GuControlModellerState::Editor; }
    void OnViewState() { state_ = GuControlModellerState::View; }

private:
    void ApplyModeRule();
    void WireButtons();
    bool InViewMode() const;

    PopupController& popups_;
    Core::Controllers::AppModeStateController& appMode_;
    Buttons buttons_;
    GuControlModellerState state_ = GuControlModellerState::None;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::GUI

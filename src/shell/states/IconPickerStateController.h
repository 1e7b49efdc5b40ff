#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Handle.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "shell/states/AppIconPickerTabState.h"

#include <any>
#include <optional>

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class IDialogMenuStateController;
class IDropdownMenuStateController;

// Which tab of the icon picker is open. A request for the tab already open changes nothing; the
// tool bar's picker tabs and "edit_widget_icon" switch it. Main thread only.
class IconPickerStateController : public Core::Controllers::StateController, public Core::Controllers::Singleton<IconPickerStateController> {
public:
    using Core::Controllers::Singleton<IconPickerStateController>::Instance;

    struct Services {
        AppIconPickerTabState::Collaborators Tabs;
        engine::ObjectHandle Sheet;
        IDialogMenuStateController* Dialogs = nullptr;
        IDropdownMenuStateController* Dropdowns = nullptr;
    };

    // Starts with no state; the tabs open once the sheet's services are attached.
    IconPickerStateController() = default;
    void Attach(Services services) { services_.emplace(std::move(services)); }

    void SetState(AppIconPickerStateType type, const std::any& args = {});
    using StateController::SetState;
    // A fresh state of the current type with its arguments, without the slide out.
    void ReloadCurrentState();
    AppIconPickerState* CurrentState() const;
    AppIconPickerStateType CurrentType() const;
    engine::ReactiveCommand<AppIconPickerStateType>& OnStateChanged() { return onStateChanged_; }

    void Initialize() override;
    void Dispose() override;

private:
    void Switch(AppIconPickerStateType type, const std::any& args);
    void OnActionCommandSignal(const Core::Signals::ActionCommandEventSignalData& data);

    std::optional<Services> services_;
    engine::ReactiveCommand<AppIconPickerStateType> onStateChanged_;
    engine::Subscription commands_;
};

} // namespace PVA::GUI

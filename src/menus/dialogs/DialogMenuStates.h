#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "shell/MenuLayerTransitions.h"
#include "shell/states/DialogMenuState.h"

#include <functional>

namespace PVA::GUI {

class DialogMenuStateController;
class InfoDialogMenuView;
class SimpleDialogMenuView;

// Fills the confirmation box from its record: the kind's authored texts, or the caller's title.
class SimpleDialogMenuController {
public:
    explicit SimpleDialogMenuController(SimpleDialogMenuView& view) : view_(view) {}
    // Each button first runs onButtonClicked (the close), then the caller's action.
    void UpdateDialogUi(const Core::States::BinaryDialogData& data, std::function<void()> onButtonClicked);
    static std::string TransformText(std::string text);
    SimpleDialogMenuView& View() const { return view_; }

private:
    SimpleDialogMenuView& view_;
};

// Fills the information box.
class InfoDialogMenuController {
public:
    explicit InfoDialogMenuController(InfoDialogMenuView& view) : view_(view) {}
    void UpdateDialogUi(const Core::States::InfoDialogData& data, std::function<void()> onClose);
    InfoDialogMenuView& View() const { return view_; }

private:
    InfoDialogMenuView& view_;
};

// The Simple dialog state: fades the box and the dim background in on entry and out on exit; a
// tap beside the box closes it to Default.
class DialogMenuSimpleState final : public DialogMenuState {
public:
    DialogMenuSimpleState(SimpleDialogMenuController& controller, DialogMenuStateController& dialogs);
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

private:
    SimpleDialogMenuController& controller_;
    DialogMenuStateController& dialogs_;
    MenuLayerTransitions transitions_;
};

// The Info dialog state.
class DialogMenuInfoState final : public DialogMenuState {
public:
    DialogMenuInfoState(InfoDialogMenuController& controller, DialogMenuStateController& dialogs);
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

private:
    InfoDialogMenuController& controller_;
    DialogMenuStateController& dialogs_;
    engine::Subscription blocker_;
};

} // namespace PVA::GUI

#include "menus/dialogs/DialogMenuStates.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/UiTextHelper.h"
#include "menus/dialogs/DialogMenuViews.h"
#include "shell/states/DialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/SimpleDialogMenuUiSettings.h"

#include <stdexcept>

namespace PVA::GUI {
namespace {

std::string WrongArgs(const char* type) { return std::string("\"args\" should be of type ") + type; }

} // namespace

std::string SimpleDialogMenuController::TransformText(std::string text) { return MerrowinLab::Utils::UiTextHelper::ReplaceMaskWithNewLine(text); }

void SimpleDialogMenuController::UpdateDialogUi(const Core::States::BinaryDialogData& data, std::function<void()> onButtonClicked)
{
    const auto& t = *SimpleDialogMenuUiSettings::Instance();
    // The caller's title stands as given; authored texts turn "|" into line breaks.
    const auto title = data.CustomTitle.empty() ? TransformText(t.GetDialogTitleText(data.Type)) : data.CustomTitle;
    view_.UpdateModel(title, TransformText(t.GetDialogMessageText(data.Type)), TransformText(t.GetDialogAcceptButtonText(data.Type)),
                      TransformText(t.GetDialogCancelButtonText(data.Type)));
    using Type = Core::States::SimpleDialogType;
    view_.SetAcceptDestructive(data.Type == Type::DeleteEmptyWidget || data.Type == Type::DeleteWidget || data.Type == Type::DeletePreset ||
                               data.Type == Type::RemovePluginLink);
    view_.SubscribeToAccept({onButtonClicked, data.OnAcceptClick});
    view_.SubscribeToCancel({onButtonClicked, data.OnCancelClick});
}

void InfoDialogMenuController::UpdateDialogUi(const Core::States::InfoDialogData& data, std::function<void()> onClose)
{
    view_.SetLabels(SimpleDialogMenuController::TransformText(data.Title), SimpleDialogMenuController::TransformText(data.Message), data.DefaultClose);
    view_.SubscribeToClose(std::move(onClose), data.DefaultClose);
}

DialogMenuSimpleState::DialogMenuSimpleState(SimpleDialogMenuController& controller, DialogMenuStateController& dialogs)
    : DialogMenuState(DialogMenuStateType::Simple), controller_(controller), dialogs_(dialogs),
      transitions_(controller.View().LayerParts(), MenuLayerTransitions::Panel::Fade, true)
{
}

void DialogMenuSimpleState::OnStateEnter(const std::any& args)
{
    const auto* data = std::any_cast<Core::States::BinaryDialogData>(&args);
    if (data == nullptr) {
        throw std::invalid_argument(WrongArgs("BinaryDialogData"));
    }
    // A copy: the record may go before the buttons are pressed.
    const auto record = *data;
    auto close = [&dialogs = dialogs_] { dialogs.SetState(DialogMenuStateType::Default); };
    controller_.UpdateDialogUi(record, close);
    auto& view = controller_.View();
    view.Show(true);
    view._acceptButton->Interactable = true;
    view._cancelButton->Interactable = true;
    view._screenBlocker->GetComponent<engine::Image>()->SetRaycastTarget(true);
    transitions_.Enter(close);
}

// The box and the blocker hide themselves at the end of their fades; meanwhile the fading box
// answers nothing and taps go through to what is behind it.
void DialogMenuSimpleState::OnStateExit()
{
    auto& view = controller_.View();
    // Not their listeners: the close runs inside a button's own click, before the caller's action.
    view._acceptButton->Interactable = false;
    view._cancelButton->Interactable = false;
    view._screenBlocker->GetComponent<engine::Image>()->SetRaycastTarget(false);
    transitions_.Exit();
}

DialogMenuInfoState::DialogMenuInfoState(InfoDialogMenuController& controller, DialogMenuStateController& dialogs)
    : DialogMenuState(DialogMenuStateType::Info), controller_(controller), dialogs_(dialogs)
{
}

void DialogMenuInfoState::OnStateEnter(const std::any& args)
{
    const auto* data = std::any_cast<Core::States::InfoDialogData>(&args);
    if (data == nullptr) {
        throw std::invalid_argument(WrongArgs("InfoDialogData"));
    }
    auto close = [&dialogs = dialogs_] { dialogs.SetState(DialogMenuStateType::Default); };
    controller_.UpdateDialogUi(*data, close);
    auto& view = controller_.View();
    blocker_ = view._screenBlocker->GetComponent<Button>()->OnClick.Subscribe(close);
    view.Show(true);
}

void DialogMenuInfoState::OnStateExit()
{
    blocker_.Dispose();
    controller_.View().Show(false);
}

} // namespace PVA::GUI

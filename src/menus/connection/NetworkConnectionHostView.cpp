/*
 * Shows one host as a row and keeps its radio state. The parts are looked up on first use, because
 * SetModel, SetState and SetRadio each call Wire before touching them. A tap on the row is passed
 * to the radio button, whose change to Selected comes back through the subscription made in Wire
 * to SetRadio, and from there to the listeners.
 */
#include "menus/connection/NetworkConnectionHostView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"
#include "engine/scene/PointerEventData.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {
namespace {

// Null when either the object or the component is absent; the callers check the part before using
// it.
template <class T>
T* Part(const engine::SceneObject& owner, const char* path)
{
    auto* object = owner.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

std::string NetworkConnectionHostView::TextWithoutHostNumber(const std::string& name)
{
    // Looks only for '#' in the last place but one: "PC#3" becomes "PC", "PC#10" stays whole, and
    // a name shorter than two characters is returned unchanged.
    if (name.size() >= 2 && name[name.size() - 2] == '#') {
        return name.substr(0, name.size() - 2);
    }
    return name;
}

void NetworkConnectionHostView::Wire()
{
    if (wired_) {
        return;
    }
    wired_ = true;
    row_ = Part<Button>(Owner(), RowName);
    radioButton_ = Part<UiRadioButton>(Owner(), RadioName);
    fade_ = Part<engine::Image>(Owner(), FadeName);
    name_ = Part<UiLabel>(Owner(), NameLabelName);
    address_ = Part<UiLabel>(Owner(), AddressLabelName);
    // Any host on the network may answer the search: its name and address are shown as written.
    for (auto* label : {name_, address_}) {
        if (label) {
            label->SetSupportRichText(false);
        }
    }
    if (row_) {
        rowClick_ = row_->OnClick.Subscribe([this] { OnRowTapped(); });
    }
    if (radioButton_) {
        // The radio selects itself from a forwarded tap; the row's own state follows.
        radioClick_ = radioButton_->SubscribeToStateChanged([this](InteractableComponentStateType state) {
            // Only a change from Enabled is taken over, so a disabled row ignores it and a
            // Selected state set through SetRadio is not announced a second time.
            if (state == InteractableComponentStateType::Selected && radio_ == InteractableComponentStateType::Enabled) {
                SetRadio(state);
            }
        });
    }
}

void NetworkConnectionHostView::OnRowTapped()
{
    if (radioButton_) {
        // The radio button gets a press and then a click, the order of a real tap.
        engine::PointerEventData tap;
        radioButton_->OnPointerDown(tap);
        radioButton_->OnPointerClick(tap);
    }
}

void NetworkConnectionHostView::SetModel(const ServerInfo& host)
{
    Wire();
    // The model keeps the full name with its mark; only the label shows the shortened one.
    model_ = host;
    if (name_) {
        name_->SetText(TextWithoutHostNumber(host.name()));
    }
    if (address_) {
        address_->SetText(host.address());
    }
}

void NetworkConnectionHostView::SetState(InteractableComponentStateType state)
{
    Wire();
    const bool disabled = state == InteractableComponentStateType::Disabled;
    if (disabled) {
        SetRadio(InteractableComponentStateType::Disabled, false);
    } else if (radio_ == InteractableComponentStateType::Disabled) {
        // Only a disabled radio is set back to Enabled, so a Selected one survives a call with
        // Enabled. Both changes here are silent: listeners hear of selections, not of the row
        // being blocked or freed.
        SetRadio(InteractableComponentStateType::Enabled, false);
    }
    if (fade_) {
        fade_->Owner().SetActive(disabled);
    }
    if (const auto* settings = GlobalUiSettings::Instance()) {
        for (auto* label : {name_, address_}) {
            if (label) {
                label->SetColor(settings->GetLabelStateColor(state));
            }
        }
    }
}

void NetworkConnectionHostView::SetRadio(InteractableComponentStateType state, bool notify)
{
    Wire();
    // Stored before the button is set, so that a change event raised by SetState finds radio_
    // already updated and does not lead back here.
    radio_ = state;
    if (radioButton_) {
        radioButton_->SetState(state, true);
    }
    if (notify) {
        radioChanged_.Invoke(state);
    }
}

} // namespace PVA::GUI

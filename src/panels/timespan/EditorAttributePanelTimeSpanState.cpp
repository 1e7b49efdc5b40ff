/*
 * Edits a time span in milliseconds through a rented panel. The step buttons and the text field
 * all end in Write, which caps the value, sends it through ChangeAttributeValue, shows what the
 * attribute now holds and then compares the disable time with the repeat time. The attribute is
 * the one source of the value; no copy is kept here.
 */
#include "panels/timespan/EditorAttributePanelTimeSpanState.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/values/AttributeValue.h"
#include "panels/timespan/TimeSpanPanelView.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

// Accepts an integer or a float, dropping the fraction: 1500.9 gives 1500. A missing attribute or
// value, or one of another type, reads as 0.
std::int64_t Milliseconds(const std::shared_ptr<Core::Models::IAttribute>& attribute)
{
    const auto& value = attribute ? attribute->GetValue() : nullptr;
    if (!value) {
        return 0;
    }
    if (const auto whole = value->Value.As<std::int32_t>()) {
        return *whole;
    }
    if (const auto number = value->Value.As<float>()) {
        return static_cast<std::int64_t>(*number);
    }
    return 0;
}

} // namespace

std::int64_t EditorAttributePanelTimeSpanState::CapValue(std::int64_t milliseconds) { return std::clamp<std::int64_t>(milliseconds, 0, MaxMilliseconds); }

std::int64_t EditorAttributePanelTimeSpanState::Value() const { return Milliseconds(Data().Attribute); }

void EditorAttributePanelTimeSpanState::OnStateEnter(const std::any&)
{
    // Null when no panel can be had or it is of another view class; the state then stays entered
    // without a panel.
    rentedPanel_ = Rent<TimeSpanPanelView>(AttributeEditorPanelType::TimeSpan);
    if (rentedPanel_ == nullptr) {
        return;
    }
    rentedPanel_->EnablePanel();
    rentedPanel_->UpdatePanelTime(Value());
    rentedPanel_->SubscribeToIncrement([this] { OnIncrement(); });
    rentedPanel_->SubscribeToDecrement([this] { OnDecrement(); });
    rentedPanel_->SubscribeOnInputFieldTextSet([this](std::int64_t milliseconds) { OnTextSet(milliseconds); });
}

void EditorAttributePanelTimeSpanState::OnStateExit()
{
    ReturnPanel(rentedPanel_);
    // With the pointer cleared, a late step callback does nothing.
    rentedPanel_ = nullptr;
}

void EditorAttributePanelTimeSpanState::OnIncrement()
{
    if (rentedPanel_ != nullptr) {
        Write(Value() + rentedPanel_->GetScaler());
    }
}

void EditorAttributePanelTimeSpanState::OnDecrement()
{
    if (rentedPanel_ != nullptr) {
        // May go below zero: 200 less a step of 500 is -300, which Write caps to 0.
        Write(Value() - rentedPanel_->GetScaler());
    }
}

void EditorAttributePanelTimeSpanState::OnTextSet(std::int64_t milliseconds) { Write(milliseconds); }

void EditorAttributePanelTimeSpanState::Write(std::int64_t milliseconds)
{
    // Capped in 64 bits before narrowing, so a large sum is cut to the maximum rather than
    // wrapped.
    ChangeAttributeValue(Core::Models::DynamicValue(static_cast<std::int32_t>(CapValue(milliseconds))));
    if (rentedPanel_ != nullptr) {
        // Reads the attribute back instead of showing the argument, so a capped or refused edit
        // does not leave the typed number on the panel.
        rentedPanel_->UpdatePanelTime(Value());
    }
    NotifyIfDisableTimeIsSmallerThanRepeatTime();
}

void EditorAttributePanelTimeSpanState::NotifyIfDisableTimeIsSmallerThanRepeatTime() const
{
    const auto property = Data().Attribute ? Data().Attribute->GetProperty() : nullptr;
    const auto repeat = property ? property->GetAttribute(Core::Models::AttributeType::RepeatTimeSpan) : nullptr;
    if (!repeat) {
        return;
    }
    const auto disableTime = Milliseconds(property->GetAttribute(Core::Models::AttributeType::DisableTimeSpan));
    const auto repeatTime = Milliseconds(repeat);
    // Zero on either side, which includes a missing disable time, raises no warning. A disable
    // time of 300 with a repeat time of 500 does; equal times do not.
    if (disableTime > 0 && repeatTime > 0 && disableTime < repeatTime) {
        Core::Signals::CreateToastEvent::Invoke(
            Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, DisableShorterText, false));
    }
}

void EditorAttributePanelTimeSpanState::OnResetAccepted()
{
    // The base resets the value first, so the panel is redrawn with the default.
    EditorAttributePanelState::OnResetAccepted();
    if (rentedPanel_ != nullptr) {
        rentedPanel_->UpdatePanelTime(Value());
    }
}

} // namespace PVA::GUI

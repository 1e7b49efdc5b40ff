/*
 * Passes every call straight to the value field, which keeps the text and the listeners; this
 * class holds no state of its own beyond the reference.
 */
#include "panels/plugins/DefaultInputMarshaller.h"

#include "panels/plugins/PluginSelectorChoosePluginValueField.h"

namespace PVA::GUI {

void DefaultInputMarshaller::SetLabelTextWithoutNotify(const std::string& validatedValue) { field_.SetLabelTextWithoutNotify(validatedValue); }

void DefaultInputMarshaller::SubscribeToInputValueChanged(std::function<void(const std::string&)> passFinalValue)
{
    field_.SubscribeToSubmit(std::move(passFinalValue));
}

void DefaultInputMarshaller::SubscribeToResetButtonClick(Callback callback) { field_.SubscribeToResetClick(std::move(callback)); }

void DefaultInputMarshaller::ClearSubscribersResetButton() { field_.ClearSubscribersResetClick(); }

void DefaultInputMarshaller::SubscribeToPlayStopClick(Callback callback)
{
    // Clearing first leaves one play/stop listener however often this is called. Submit and reset
    // listeners are passed on without such a clear.
    field_.ClearSubscribersPlayStopClick();
    field_.SubscribeToPlayStopClick(std::move(callback));
}

void DefaultInputMarshaller::SetLabelText(const std::string& text) { field_.SetLabelText(text); }

} // namespace PVA::GUI

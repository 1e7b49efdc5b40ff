/*
 * Adapts the value row for attributes whose typed text needs no translation, so a submit reaches
 * the listener unchanged.
 */
#pragma once

#include "panels/plugins/IInputMarshaller.h"

namespace PVA::GUI {

class PluginSelectorChoosePluginValueField;

// A plain value: what the user submits is the value.
class DefaultInputMarshaller final : public IInputMarshaller {
public:
    explicit DefaultInputMarshaller(PluginSelectorChoosePluginValueField& field) : field_(field) {}
    void SetLabelTextWithoutNotify(const std::string& validatedValue) override;
    void SubscribeToInputValueChanged(std::function<void(const std::string&)> passFinalValue) override;
    void SubscribeToResetButtonClick(Callback callback) override;
    void ClearSubscribersResetButton() override;
    void SubscribeToPlayStopClick(Callback callback) override;
    void SetLabelText(const std::string& text) override;
    // The field is held by reference, so a reset button is taken to exist and callers may
    // subscribe to it.
    bool IsResetButtonNull() const override { return false; }
    void FixInitialValue(const std::shared_ptr<Core::Models::ControlModel>&) override {}
    void Dispose() override {}

private:
    // Not owned: the field must outlive this object, and Dispose leaves it untouched.
    PluginSelectorChoosePluginValueField& field_;
};

} // namespace PVA::GUI

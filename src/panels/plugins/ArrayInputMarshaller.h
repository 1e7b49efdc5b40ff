#pragma once

#include "panels/plugins/IInputMarshaller.h"

#include <optional>
#include <vector>

namespace PVA::GUI {

class PluginSelectorChoosePluginValueField;
class RichTextClickPosition;

// A JSON array of texts, edited one element at a time: a tap picks the element under it, a
// submit replaces it and, when every element is valid, passes the whole array on.
class ArrayInputMarshaller final : public IInputMarshaller {
public:
    // Throws std::invalid_argument without a value function.
    ArrayInputMarshaller(PluginSelectorChoosePluginValueField& field, std::function<std::string()> getValue);
    ~ArrayInputMarshaller() override;

    void SetLabelTextWithoutNotify(const std::string& validatedValue) override;
    void SubscribeToInputValueChanged(std::function<void(const std::string&)> passFinalValue) override { passFinalValue_ = std::move(passFinalValue); }
    void SubscribeToResetButtonClick(Callback callback) override;
    void ClearSubscribersResetButton() override;
    void SubscribeToPlayStopClick(Callback callback) override;
    void SetLabelText(const std::string& text) override;
    bool IsResetButtonNull() const override { return false; }
    // A value that is no array of texts is logged and shown as the empty array.
    void FixInitialValue(const std::shared_ptr<Core::Models::ControlModel>& control) override;
    void Dispose() override;

    void OnClickOnIndex(int index);
    void OnSubmit(const std::string& text);
    void OnEndEdit();
    int SelectedIndex() const { return selectedIndex_; }
    const std::optional<std::vector<std::string>>& Values() const { return stringValues_; }

    // The texts of a JSON array of texts; none for any other text.
    static std::optional<std::vector<std::string>> Parse(const std::string& json, std::string* error = nullptr);

private:
    PluginSelectorChoosePluginValueField& field_;
    std::function<std::string()> getValue_;
    RichTextClickPosition* clickPosition_ = nullptr;
    engine::Subscription click_;
    std::optional<std::vector<std::string>> stringValues_;
    int selectedIndex_ = -1;
    std::function<void(const std::string&)> passFinalValue_;
    bool disposed_ = false;
};

} // namespace PVA::GUI

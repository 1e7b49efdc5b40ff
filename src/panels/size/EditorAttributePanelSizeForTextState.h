#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class SizeEditorPanelView;

// Edits a whole number (a font size, a border width, a padding, an icon's padding shown as a
// percentage, a step, a thickness, a number of cycles) within the limits of its property.
class EditorAttributePanelSizeForTextState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    int GetAttributeValue() const;
    std::string GetAttributeValueUiText() const;
    int GetPaddingPercent() const;
    int GetMinSize() const;
    int GetMaxSize() const;
    int ValidateFontSizeValue(int proposed) const;
    void SetFontSize(int proposed);
    void OnIncrementFontSizeClick();
    void OnDecrementFontSizeClick();
    // Fits the text to its box: the renderer picks the size over the next frame, which is then
    // written in dp.
    void OnAutoFitFontSizeClick();
    SizeEditorPanelView* Panel() const { return rentedPanel_; }

private:
    bool IconLike() const;
    void ShowValue() const;

    SizeEditorPanelView* rentedPanel_ = nullptr;
    engine::Subscription fitJob_;
};

} // namespace PVA::GUI

#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class ImageColorPaletteView;

// A control's picture tinted with one of the theme's tints. The tint lives in the ImageColor
// attribute beside the edited image source; the panel's own reset tab resets the tint, the tool
// bar's reset the picture.
class EditorAttributePanelImageTintState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;
    void OnResetCanceled() override { tintReset_ = false; }

    ImageColorPaletteView* Panel() const { return rentedPanel_; }
    const std::shared_ptr<Core::Models::IAttribute>& ImageColorAttribute() const { return imageColorAttribute_; }

protected:
    std::string ResetTitleName() const override;

private:
    void OnTintResetClick();

    ImageColorPaletteView* rentedPanel_ = nullptr;
    std::shared_ptr<Core::Models::IAttribute> imageColorAttribute_;
    // A reset asked for by the panel's own reset tab, until the dialog is answered.
    bool tintReset_ = false;
};

} // namespace PVA::GUI

#pragma once

#include "panels/keys/KeystrokePanelView.h"
#include "toolkit/theme/PanelsThemeEnums.h"

#include <functional>
#include <string>

namespace PVA::GUI {

// What the desktop opens: an application, a file, a folder or a web address, typed on one line
// or taken from the clipboard texts that fit the kind. A tap on the accept button while it is
// disabled asks the panel's owner why.
class OpenOnWindowsPanelView final : public KeystrokePanelView {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.OpenOnPc";
    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);

    void EnablePanel(PcPluginHooks kind, std::function<void(const std::string&)> onValueSelected,
                     std::function<bool(const std::string&)> clipboardValueFilter, ClipboardTexts clipboardText,
                     std::function<void()> onBlockedPress);
    void SubscribeToSubmit(std::function<void()> action) { onSubmit_ = std::move(action); }
    void SetPlaceholderText();
    void DisablePanel() override;

protected:
    void UpdateLayout() override;
    bool ShrinksWithKeyboard() const override { return false; }

private:
    PcPluginHooks hookType_ = PcPluginHooks::App;
    std::function<void()> onSubmit_;
    std::function<void()> onBlockedPress_;
    engine::Subscription accept_;
};

} // namespace PVA::GUI

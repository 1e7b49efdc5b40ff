#pragma once

#include "shell/dropdowns/IDropdownMenuUi.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Clipboard {
class IClipboardTextService;
} // namespace PVA::Clipboard

namespace PVA::GUI {

class IDropdownMenuStateController;
class WidgetInfoEditorMenuUiSettings;
class WidgetInfoEditorMenuView;

// The widget's description editor: every change of the text is one undoable edit of the widget,
// accept only closes. The sheet grows with the text's lines. Main thread only.
class WidgetInfoEditorMenuController final : public IDropdownMenuUi {
public:
    // The heights of the action and tool bars: the sheet hangs below both its top margin and the
    // action bar, and never grows into the tool bar.
    WidgetInfoEditorMenuController(WidgetInfoEditorMenuView& view, const WidgetInfoEditorMenuUiSettings& settings,
                                   const Clipboard::IClipboardTextService& clipboardTextService, IDropdownMenuStateController& dropdowns, float actionBarHeight,
                                   float toolBarHeight);

    void UpdateDropdownUi(const std::any& model) override;
    void CloseMenu() override;
    void OnInfoTextChanged(const std::string& text, const std::string& previous);
    void OnAcceptClick();

private:
    void UpdatePanelHeight();

    WidgetInfoEditorMenuView& _menuView;
    const WidgetInfoEditorMenuUiSettings& _settings;
    const Clipboard::IClipboardTextService& _clipboardTextService;
    IDropdownMenuStateController& dropdowns_;
    float actionBarHeight_;
    float toolBarHeight_;
    std::shared_ptr<Core::Models::IWidget> _model;
};

} // namespace PVA::GUI

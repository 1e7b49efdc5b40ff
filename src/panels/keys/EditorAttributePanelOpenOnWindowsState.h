#pragma once

#include "model/enums/AttributeEditType.h"
#include "panels/states/EditorAttributePanelState.h"
#include "plugins/openonpc/PcPluginHookStrategy.h"

#include <memory>
#include <string>

namespace PVA::GUI {

class OpenOnWindowsPanelView;

// An action that opens an application, a file, a folder or a web address on the computer. Each
// change of the text is written at once; the accept button corrects it and links it to the
// desktop's open plugin of its kind. A stored text its kind refuses is kept and shown as refused.
class EditorAttributePanelOpenOnWindowsState final : public EditorAttributePanelState {
public:
    EditorAttributePanelOpenOnWindowsState(EditorPanelStateData data, EditorPanelServices services, Core::Models::AttributeEditType openMode)
        : EditorAttributePanelState(std::move(data), std::move(services)), openMode_(openMode)
    {
    }
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    static Network::PcPluginHooks KindOf(Core::Models::AttributeEditType openMode);
    void OnInputReceived(const std::string& text);
    void OnClipboardValueSelected(const std::string& text) { OnInputReceived(text); }
    void ClearInput() { OnInputReceived(""); }
    void SubmitCombination();
    void OnBlockedPress() const;
    bool IsCombinationValid() const;

    const std::string& Input() const { return input_; }
    OpenOnWindowsPanelView* Panel() const { return rentedPanel_; }

private:
    // Writes the text (when asked) and shows it.
    void UpdateInput(bool write);
    void UpdateState();

    Core::Models::AttributeEditType openMode_;
    OpenOnWindowsPanelView* rentedPanel_ = nullptr;
    std::string input_;
    std::unique_ptr<Network::PcPluginHookStrategy> pluginStrategy_;
};

} // namespace PVA::GUI

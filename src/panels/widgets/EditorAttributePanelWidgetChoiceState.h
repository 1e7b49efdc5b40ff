#pragma once

#include "network/NetworkDependencyType.h"
#include "panels/states/EditorAttributePanelState.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Network {
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

class SelectWidgetPanelView;

// The panel of an action that selects or minimizes a widget: the layout's widgets listed; a pick
// writes the widget's uid as one undoable edit and links the action to the desktop's built-in
// parameter. A pick made before that parameter is known is linked once it arrives.
class EditorAttributePanelWidgetChoiceState : public EditorAttributePanelState {
public:
    using Param = std::shared_ptr<Network::NetworkPluginParamsModel>;

    EditorAttributePanelWidgetChoiceState(EditorPanelStateData data, EditorPanelServices services, Network::NetworkDependencyType dependency,
                                          int highlightDelayFrames);
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    SelectWidgetPanelView* Panel() const { return rentedPanel_; }
    void OnWidgetSelected(const std::string& uid);
    // The pick waiting for the built-in parameter, when there is one.
    const std::optional<std::string>& PendingLink() const { return pending_; }

protected:
    virtual Param BuiltInParameter() const = 0;
    virtual const char* StateName() const = 0;

private:
    void SelectExistingValue();
    void Link();

    Network::NetworkDependencyType dependency_;
    int highlightDelayFrames_;
    SelectWidgetPanelView* rentedPanel_ = nullptr;
    std::optional<std::string> pending_;
    engine::Subscription highlight_;
};

} // namespace PVA::GUI

#pragma once

#include "model/values/DynamicValue.h"
#include "panels/widgets/SelectWidgetPanelFactory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
class SceneObject;
} // namespace engine

namespace PVA::Core::Controllers {
class ControlPresetController;
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class AttributeDefaultValueTools;
class ContextMenuGatewayParamWrapperFactory;
class ControlMacrotypeManager;
class ExistingPluginDistributor;
class GatewayParamContextMenuHelper;
class NetworkPluginCatalogService;
class PcPluginHookStrategyFactory;
class PluginLinkRequests;
} // namespace PVA::Network

namespace PVA::Clipboard {
class IClipboardImageHashService;
class IClipboardTextService;
} // namespace PVA::Clipboard

namespace PVA::GUI {

class AttributeEditorPanelProvider;
class IDialogMenuStateController;
class TextAttributeManualEditView;

// What the tool bar offers the panels; any hook may be missing while the bar is absent.
struct ToolBarHooks {
    std::function<void(const std::string&)> SetCurrentAttributeDefaultValue;
    std::function<void()> TryUpdateAttributeEditTabState;
    std::function<void()> UpdateAttributeEditTabData;
};

// The collaborators every attribute panel state is made with.
struct EditorPanelServices {
    AttributeEditorPanelProvider* Provider = nullptr;
    // Where the panels go: the overlay menu's content rectangle.
    std::function<engine::SceneObject*()> PanelBase;
    // The overlay menu's own one-line field for a text typed by hand.
    std::function<TextAttributeManualEditView*()> ManualTextField;
    const Network::AttributeDefaultValueTools* DefaultValues = nullptr;
    IDialogMenuStateController* Dialogs = nullptr;
    engine::Scheduler* Scheduler = nullptr;
    // The controls an edit goes to: the children-selection marks, else the selected controls.
    std::function<std::vector<std::shared_ptr<Core::Models::ControlModel>>()> SelectedControls;
    // The catalogue's default of the attribute in wire form, when the catalogue has one.
    std::function<std::optional<std::string>(const Core::Models::IAttribute&)> MacrotypeDefault;
    ToolBarHooks ToolBar;
    // The desktop's clipboard history, for the pickers.
    const Clipboard::IClipboardTextService* ClipboardTexts = nullptr;
    const Clipboard::IClipboardImageHashService* ClipboardImages = nullptr;
    // The desktop's plugins, for the panels that link to its built-in ones.
    Network::NetworkPluginCatalogService* Catalog = nullptr;
    Network::PluginLinkRequests* Links = nullptr;
    Network::PcPluginHookStrategyFactory* HookStrategies = nullptr;
    // The presets panel's previews and the store they are made from.
    Core::Controllers::EditorControlsController* Controls = nullptr;
    Core::Controllers::ControlPresetController* Presets = nullptr;
    // The slots of a control's context menu and the gateways of its entries.
    const Network::ControlMacrotypeManager* Macrotypes = nullptr;
    const Network::GatewayParamContextMenuHelper* MenuHelper = nullptr;
    const Network::ExistingPluginDistributor* ExistingMenuItems = nullptr;
    const Network::ContextMenuGatewayParamWrapperFactory* MenuGateways = nullptr;
    // A widget's own icon, for the widget list.
    SelectWidgetPanelFactory::IconLookup WidgetIcon;
};

} // namespace PVA::GUI

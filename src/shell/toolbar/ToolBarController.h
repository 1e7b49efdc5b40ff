#pragma once

#include "editor/commands/IAttributeEditTabRefresher.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "shell/toolbar/AnchoredToolBarBackButton.h"
#include "shell/toolbar/ToolBarControllerEditorUpdater.h"
#include "shell/toolbar/ToolBarControllerUpdater.h"
#include "shell/toolbar/ToolBarControllerViewUpdater.h"
#include "shell/toolbar/ToolBarLifeTimeTabsController.h"
#include "shell/toolbar/ToolBarScroller.h"
#include "shell/toolbar/ToolBarTabFactory.h"
#include "shell/toolbar/ToolBarTabMerger.h"
#include "model/enums/AttributeEditType.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class AttributeValue;
class ControlModel;
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models
namespace PVA::Core::States {
class ToolBarControlPropsStateModel;
} // namespace PVA::Core::States

namespace PVA::GUI {

class ControlPropertyUiSettings;

// Owns the tool bar: its pools and tab-building objects, the tab sets of each state, the tab
// selection rules and the attribute-edit tab rules. Main thread only.
class ToolBarController : public Core::Controllers::Singleton<ToolBarController>, public Core::Commands::IAttributeEditTabRefresher {
public:
    using Core::Controllers::Singleton<ToolBarController>::Instance;
    using StateType = ToolBarStateType;
    static constexpr int PoolSize = 3;

    struct Services {
        ToolBarControllerUpdater::Sources Updater;
        // Whether a property shows as one tab of the property set: one attribute, no
        // sub-properties, no edit options. Without it every property gets its own level.
        std::function<bool(const Core::Models::IProperty&)> HasOneNestedUiElement;
        // The model of the control selected in the editor, the target of a tab's command.
        std::function<std::shared_ptr<Core::Models::ControlModel>()> SelectedControl;
        // Whether the app is in Editor mode.
        std::function<bool()> IsEditorMode;
        // Whether the attribute is linked to a desktop plugin through an external gateway.
        std::function<bool(const Core::Models::IAttribute&)> HasExternalGateway;
        // The edit type of the attribute's link from its gateway: NotDefined without a gateway,
        // ContextMenu for a context-menu gateway, else the plugin's edit type (FromPlugin when
        // the catalogue gives none).
        std::function<Core::Models::AttributeEditType(const Core::Models::IAttribute&)> GatewayEditType;
        // Whether a request for the attribute's panel with the edit type opens one, and whether
        // two edit types open the same one: a tab that would open nothing is drawn disabled.
        // Without them every tab counts as opening something.
        std::function<bool(const Core::Models::IAttribute&, Core::Models::AttributeEditType)> OpensPanel;
        std::function<bool(const Core::Models::IAttribute&, Core::Models::AttributeEditType, Core::Models::AttributeEditType)> OpenSamePanel;
    };

    ToolBarController(ToolBarView& bar, const ToolBarUiSettings& settings, const ControlPropertyUiSettings* controlPropsSettings,
                      Services services, AnchoredToolBarBackButton& anchoredBackButton);
    ~ToolBarController();

    void UpdateToolBarFromSetState(StateType state);
    void UpdateControlPropsToolBar(const Core::States::ToolBarControlPropsStateModel& model);
    void UpdateForControlPropertyAttributes(const std::shared_ptr<Core::Models::IProperty>& property);
    void UpdateForControlPropertyAttributeEdit(const std::shared_ptr<Core::Models::IAttribute>& attribute);
    void UpdateSelectChildrenToolBar(const std::shared_ptr<Core::Models::ControlModel>&) {}
    void ClearOldTabsAndUpdateBar();
    void ManualSelectTabWithActionValue(const std::string& value);
    // Every tab's state colours again.
    void RefreshTabStates();

    // The attribute-edit tab rules.
    void UpdateAttributeEditTabData();
    void TryUpdateAttributeEditTabState() override;
    // The macrotype default of the attribute being edited, as the attribute editor panels know it.
    void SetCurrentAttributeDefaultValue(std::shared_ptr<Core::Models::AttributeValue> value) { _currentAttributeDefaultValue = std::move(value); }

    void OnTabSelectedCallback(ToolBarTabView& tab, bool selected, bool manual);

    StateType CurrentState() const { return _currentState; }
    ::PVA::GUI::ToolBarView& Bar() const { return _toolBarView; }
    ::PVA::GUI::ToolBarTabFactory& TabFactory() { return *_toolBarTabFactory; }
    ::PVA::GUI::ToolBarControllerUpdater& Updater() { return *_toolBarControllerUpdater; }
    AnchoredToolBarBackButton& AnchoredBackButton() { return _anchoredToolBarBackButton; }
    const std::shared_ptr<Core::Models::IAttribute>& RecordedAttribute() const { return _attribute; }

private:
    // The rules of one kind of attribute, over the bar's tabs.
    void UpdateAttributeEditTabState();
    void HandleMultipleOptions(bool changed);
    void HandleAttributeActionEditTabState(bool hasValue);
    void HandleTextEditTabState(bool external);
    void HandleOtherEditTabState(bool changed, bool external);
    bool IsAttributeValueDefault() const;
    bool IsCurrentEditType(const ToolBarTabView& tab, Core::Models::AttributeEditType editType) const;
    Core::Models::AttributeEditType LinkEditType() const;
    bool ControlHasInfoText() const;
    bool ControlHasRepeatData() const;
    bool HasExternalGateway() const;
    void DisableAnOnlyOptionOfTheShownPanel();

    void OnActiveWidgetChanged(const std::string& activeWidgetUid);
    void OnPopupHidden(const std::string& popupName);
    void OnKeyboardHidden();
    void SetTabState(ToolBarTabView& tab, InteractableComponentStateType state);

    ::PVA::GUI::ToolBarView& _toolBarView;
    const ToolBarUiSettings& _settings;
    const ControlPropertyUiSettings* _controlPropsSettings;
    Services _services;
    StateType _currentState = StateType::View;
    std::unique_ptr<ToolBarTabPool> _normalTabPool;
    std::unique_ptr<ToolBarTabPool> _pinnedTabPool;
    AnchoredToolBarBackButton& _anchoredToolBarBackButton;
    std::unique_ptr<ToolBarLifeTimeTabsController> _toolBarLifeTimeTabsController;
    std::unique_ptr<::PVA::GUI::ToolBarTabFactory> _toolBarTabFactory;
    std::unique_ptr<ToolBarScroller> _toolBarScroller;
    std::unique_ptr<ToolBarTabMerger> _toolBarTabMerger;
    std::unique_ptr<::PVA::GUI::ToolBarControllerUpdater> _toolBarControllerUpdater;
    std::unique_ptr<ToolBarControllerEditorUpdater> _toolBarControllerEditorUpdater;
    std::unique_ptr<ToolBarControllerViewUpdater> _toolBarControllerViewUpdater;
    std::shared_ptr<Core::Models::IProperty> _controlProperty;
    std::shared_ptr<Core::Models::IAttribute> _attribute;
    std::shared_ptr<Core::Models::AttributeValue> _currentAttributeDefaultValue;
    engine::CompositeDisposable _subscriptions;
};

} // namespace PVA::GUI

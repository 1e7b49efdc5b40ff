#pragma once

// The composed app in its editor over the fixture layout, with the attribute panels reached as
// the tool bar reaches them: through the editor's attribute-edit state and, for an attribute
// with several ways of editing, the "edit_control_attribute_mode" command.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/EditorStateController.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/ILogger.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeFactory.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/properties/Property.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "model/contracts/IWidget.h"
#include "model/values/ActionAttributeValue.h"
#include "model/values/AttributeValue.h"
#include "network/ActionCommandParser.h"
#include "network/events/NetworkEvents.h"
#include "panels/framework/AttributeEditorPanelProvider.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/states/EditorAttributePanelState.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "network/NetworkDependencyManager.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/theme/ToolBarUiSettings.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/UiLabel.h"
#include "support/SceneSearch.h"
#include "support/PhonePicture.h"
#include "toolkit/gui/Button.h"


#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pva_test {

class PanelsFixture : public ComposedLayoutPointerFixture {
protected:
    using AttributePtr = std::shared_ptr<PVA::Core::Models::IAttribute>;

    void SetUp() override
    {
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        // Connected first, as a user is: the editor's own bars, not the connection screen's.
        SetUpLayout(true, ConnectFirst());
        toasts_ = PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toastTexts_.push_back(data.Message); });
    }
    virtual bool ConnectFirst() const { return true; }
    // The texts that the panels align, drawn from the start.
    void PrepareLayout() override
    {
        for (const char* uid : {"h-title", "h-lights", "h-music", "h-movie"}) {
            Attribute(uid, PVA::Core::Models::PropertyType::Text, PVA::Core::Models::AttributeType::Alignment,
                      PVA::Core::Models::DynamicValue("MiddleCenter"));
        }
    }
    void TearDown() override
    {
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParams();
        PVA::Network::GatewayParamItemWrapperCollection::ClearGatewayParamsToRemove();
        toasts_.Dispose();
        ComposedLayoutPointerFixture::TearDown();
        PVA::Core::AndroidMetrics::Reset();
    }

    // The control's attribute of that type on the property, made when missing, holding value
    // with `fallback` as its catalogue default.
    AttributePtr Attribute(const std::string& uid, PVA::Core::Models::PropertyType propertyType, PVA::Core::Models::AttributeType type,
                           PVA::Core::Models::DynamicValue value, PVA::Core::Models::DynamicValue fallback = {})
    {
        const auto control = Control(uid);
        auto attribute = EditableAttribute(control, control->GetProperty(propertyType), propertyType, type);
        attribute->SetDefaultValue(std::make_shared<PVA::Core::Models::AttributeValue>(fallback.HasValue() ? fallback : value));
        attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::move(value)), false);
        return attribute;
    }
    // The icon's attribute of that type on the widget that holds the control, made when missing,
    // holding value.
    AttributePtr WidgetIcon(const std::string& uid, PVA::Core::Models::AttributeType type, PVA::Core::Models::DynamicValue value)
    {
        const auto widget = Control(uid)->GetParentWidget();
        auto attribute = EditableAttribute(widget, PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*widget, PVA::Core::Models::PropertyType::Icon),
                                           PVA::Core::Models::PropertyType::Icon, type);
        attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(std::move(value)), false);
        return attribute;
    }
    // The attribute of that type in `property` of `owner` (both made when missing), editable and
    // in edit: as the attributes of the edited widget are, so its edits are kept for undo.
    template <class Owner>
    AttributePtr EditableAttribute(const std::shared_ptr<Owner>& owner, std::shared_ptr<PVA::Core::Models::IProperty> property,
                                   PVA::Core::Models::PropertyType propertyType, PVA::Core::Models::AttributeType type)
    {
        if (!property) {
            auto made = std::make_shared<PVA::Core::Models::Property>(propertyType);
            made->SetParent(owner);
            owner->AddProperty(made);
            property = made;
        }
        auto attribute = property->GetAttribute(type);
        if (!attribute) {
            attribute = container_->Resolve<PVA::Core::Models::Attribute::CustomFactory>().Create(type, property, nullptr, nullptr);
        }
        attribute->SetIsEditable(true);
        attribute->BeginEdit();
        return attribute;
    }
    // A link from the control's attribute (its "Property.Attribute" name) to a desktop plugin.
    void Link(const std::string& uid, const std::string& control, const std::string& name)
    {
        const auto widget = Control(control)->GetParentWidget()->Uid();
        NetworkCore::GatewayParamItem::Values values;
        values.GatewayUId = uid;
        values.WidgetUId = widget;
        values.ControlUId = control;
        values.GatewayServiceInCode = "PVA";
        values.GatewayServiceOutCode = "AHK";
        values.IParamName = name;
        PVA::Network::GatewayParamItemWrapperCollection::AddGatewayParam(
            widget, std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(values)));
    }
    std::size_t Links(const std::string& control) const
    {
        return PVA::Network::GatewayParamItemWrapperDistributor::GetGatewayParams(Control(control)->GetParentWidget()->Uid(), control).size();
    }
    // The editor's attribute editor for the attribute, as the tool bar's attribute tab opens it.
    void Open(const AttributePtr& attribute)
    {
        container_->Resolve<PVA::Core::Controllers::EditorStateController>().SetStateType(
            PVA::Core::States::EditorStateType::ControlPropertyAttributeEdit, std::any(attribute));
        Frames(2);
    }
    // The same editor reached as a user reaches it with the tool bar's tabs: the control's
    // properties, the attribute's property, then the attribute. An attribute edited in place keeps
    // the property's tool bar, which a jump straight to it never made.
    void OpenByTheToolBar(const AttributePtr& attribute)
    {
        using PVA::Core::States::EditorStateType;
        auto& states = container_->Resolve<PVA::Core::Controllers::EditorStateController>();
        states.SetStateType(EditorStateType::ControlProperties, std::any(attribute->Control()));
        Frames(1);
        states.SetStateType(EditorStateType::ControlPropertyAttributes, std::any(attribute->GetProperty()));
        Frames(1);
        Open(attribute);
    }
    // Frames until the condition holds, `bound` frames of the app's clock at most (125: two seconds).
    bool FramesUntil(const std::function<bool()>& condition, int bound = 125)
    {
        for (int i = 0; i < bound && !condition(); ++i) {
            Frames(1);
        }
        return condition();
    }
    PVA::GUI::ToolBarView& ToolBar() { return container_->Resolve<PVA::GUI::ToolBarView>(); }
    // The tool bar's shown tab reading `label`, or none.
    PVA::GUI::ToolBarTabView* ShownTab(const std::string& label)
    {
        for (auto* tab : ToolBar().Tabs()) {
            if (tab->Model() && tab->Model()->TabText == label && tab->Owner().ActiveInHierarchy()) {
                return tab;
            }
        }
        return nullptr;
    }
    // The labels of the lit tabs (the chosen one, or the one a bar starts with), in the bar's
    // order, joined by "+": chosen in the bar's model and drawn in the chosen tab's colour.
    std::string LitTabs()
    {
        using State = PVA::GUI::InteractableComponentStateType;
        const auto& settings = *PVA::GUI::ToolBarUiSettings::Instance();
        std::string lit;
        for (auto* tab : ToolBar().Tabs()) {
            const auto& model = tab->Model();
            if (!model || !(model->IsActive() || model->IsSelected()) || !tab->Owner().ActiveInHierarchy()) {
                continue;
            }
            const auto* label = tab->Label.Get();
            const bool drawnLit = label && label->GetColor() == settings.GetToolBarEditorTabLabelColor(model->State()) &&
                                  label->GetColor() != settings.GetToolBarEditorTabLabelColor(State::Enabled);
            lit += (lit.empty() ? "" : "+") + model->TabText + (drawnLit ? "" : " (drawn unlit)");
        }
        return lit;
    }
    // The panel reached as a user reaches it: back keys until no control is selected, a tap on
    // each control where it is drawn (one under the resting presets panel after one above it,
    // which puts the panel away), then a tap on each tool bar tab by its label (the strip dragged
    // first when the tab lies outside it), each waited for; then frames until `shown`.
    ::testing::AssertionResult Reach(const std::vector<std::string>& controls, const std::vector<std::string>& tabs,
                                     const std::function<bool()>& shown)
    {
        if (!toastsClosed_) {
            CloseToasts();
            toastsClosed_ = true;
        }
        for (int back = 0; back < 6 && AnySelected(); ++back) {
            installer_->FireDeviceBackButtonClick();
            Frames(10);
        }
        if (AnySelected()) {
            return ::testing::AssertionFailure() << "back keys leave no control selected";
        }
        for (const auto& uid : controls) {
            const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
            if (!facade || !facade->GetControlView()) {
                return ::testing::AssertionFailure() << uid << " is drawn";
            }
            scene_.ForceUpdateCanvases();
            Tap(Centre(facade->GetControlView()->Owner()));
            // A control of a group is selected with its group.
            const auto parent = Control(uid)->ParentControl();
            const auto group = parent ? PVA::GUI::ControlFacade::Of(*parent) : nullptr;
            if (!FramesUntil([&] { return facade->IsSelected || (group && group->IsSelected); })) {
                return ::testing::AssertionFailure() << "a tap selects " << uid << "; the bar reads " << TabLabels();
            }
            Frames(30); // the resting presets panel slides away

        }
        return TapTabs(tabs, shown);
    }
    // A tap on each tool bar tab by its label (the strip dragged first when the tab lies outside
    // it), each waited for; then frames until `shown`, and the last press's ripple faded.
    ::testing::AssertionResult TapTabs(const std::vector<std::string>& tabs, const std::function<bool()>& shown)
    {
        for (const auto& label : tabs) {
            if (!FramesUntil([&] { return ShownTab(label) != nullptr; })) {
                return ::testing::AssertionFailure() << "no tab " << label << " among " << TabLabels();
            }
            SettleTabIcons();
            BringIntoTheStrip(*ShownTab(label));
            auto* tab = ShownTab(label);
            Tap(Centre(tab->Owner()));
            Frames(10);
        }
        if (!FramesUntil(shown)) {
            return ::testing::AssertionFailure() << "the panel shows after the taps; the bar reads " << TabLabels();
        }
        if (!tabs.empty()) {
            Frames(RippleFrames); // the last tapped tab's press ripple fades out
        }
        SettleTabIcons();
        scene_.ForceUpdateCanvases();
        return ::testing::AssertionSuccess();
    }
    // A press ripple fades out over 0.3 s after the finger lifts: 20 frames of the app's clock.
    static constexpr int RippleFrames = 20;
    bool AnySelected() const
    {
        bool any = false;
        layout_->ChildControls_Iterate([&any](const ControlPtr& control) {
            const auto facade = PVA::GUI::ControlFacade::Of(*control);
            any = any || (facade && facade->IsSelected);
        });
        return any;
    }
    // What the bar names: its title and its lit tab, as "title / lit".
    std::string Names() { return Title() + " / " + LitTabs(); }
    std::string TabLabels()
    {
        std::string labels;
        for (auto* tab : ToolBar().Tabs()) {
            labels += (labels.empty() ? "" : ",") + (tab->Model() ? tab->Model()->TabText : std::string("?"));
        }
        return labels;
    }
    // A tab cut by or outside the scrolling strip is dragged into it by a finger on the strip.
    void BringIntoTheStrip(PVA::GUI::ToolBarTabView& tab)
    {
        auto* strip = ToolBar().ScrollView.Get();
        if (!strip || tab.Owner().Parent() == &ToolBar().Owner()) {
            return; // the anchored back tab does not scroll
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            scene_.ForceUpdateCanvases();
            const auto view = strip->Owner().Transform().GetWorldCorners();
            const auto corners = tab.Owner().Transform().GetWorldCorners();
            float by = 0;
            if (corners[2].x > view[2].x + 1) {
                by = view[2].x - corners[2].x;
            } else if (corners[0].x < view[0].x - 1) {
                by = view[0].x - corners[0].x;
            }
            if (by == 0) {
                return;
            }
            const engine::Vector2 from{(view[0].x + view[2].x) / 2, (view[0].y + view[2].y) / 2};
            Drag(from, engine::Vector2{by * 1.1F, 0});
            Frames(30);
        }
    }
    // The tabs' icons come from their loader thread: frames, yielding to it, until each shown tab
    // has one (ten seconds of real time at most), the app's clock barely moving meanwhile.
    void SettleTabIcons()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const auto loaded = [this] {
            for (auto* tab : ToolBar().Tabs()) {
                const auto* svg = tab->WidgetSvgIcon.Get();
                if (tab->Owner().ActiveInHierarchy() && svg && svg->Owner().ActiveInHierarchy() && !svg->GetIcon()) {
                    return false;
                }
            }
            return true;
        };
        while (!loaded() && std::chrono::steady_clock::now() < deadline) {
            Frame(std::chrono::microseconds(1));
            std::this_thread::yield();
        }
    }
    // Long enough for the dialog layer's deferred entry.
    // Past the dialog layer's deferred entry and the box's 0.2 s fade.
    void WaitForDialog() { Frames(20); }
    static void Command(const char* name, const std::string& value = "")
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand(name, value), nullptr, ""));
    }
    void Select(const std::vector<std::string>& uids)
    {
        auto& input = container_->Resolve<PVA::Core::Services::ControlInputManager>();
        input.DeselectAllControls();
        for (const auto& uid : uids) {
            input.SelectControl(PVA::GUI::ControlFacade::Of(*Control(uid)));
        }
    }
    PVA::GUI::EditorAttributePanelStateController& Panels() { return container_->Resolve<PVA::GUI::EditorAttributePanelStateController>(); }
    template <class View>
    View* Shown() const
    {
        return ShownComponent<View>(scene_);
    }
    PVA::Core::Services::EditorUndoRedoStackService& Undo() { return container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>(); }
    static void Click(PVA::GUI::Button& button) { button.OnClick.Invoke(); }
    // One of the stand-in desktop's plugin files.
    static nlohmann::json ReadStubPluginFile(const char* name)
    {
        std::ifstream file(std::string(PVA_SOURCE_DIR) + "/apps/pvw-stub/data/plugins/" + name);
        return nlohmann::json::parse(file);
    }
    // The stand-in desktop's plugin catalogue, as if it had just arrived.
    bool UseStubCatalog()
    {
        PVA::Network::NetworkDependencyManager::Reset();
        if (!container_->Resolve<PVA::Network::NetworkPluginCatalogService>().Initialize(ReadStubPluginFile("catalog.json").dump())) {
            return false;
        }
        PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::PluginData);
        return true;
    }
    // The shipped macrotype catalogue in this app's manager: it is read off the main thread, so
    // frames run until it is in place, ten seconds at most.
    bool ReadShippedMacrotypes()
    {
        std::optional<bool> placed;
        container_->Resolve<PVA::Network::ControlMacrotypeManager>().ParseAndStoreControlMacrotypes([&placed](bool ok) { placed = ok; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!placed && std::chrono::steady_clock::now() < deadline) {
            Frames(1);
        }
        return placed == std::optional<bool>(true);
    }
    // The control made from the shipped Button macrotype, with the stand-in desktop's plugin
    // catalogue in place: its tap action as the catalogue describes it, empty; none on a failure.
    AttributePtr CatalogueTapAction(const std::string& uid)
    {
        if (!UseStubCatalog() || !ReadShippedMacrotypes()) {
            ADD_FAILURE() << "the stub's catalogue and the shipped macrotypes are read";
            return nullptr;
        }
        auto control = Control(uid);
        control->CreatedFromMacrotype =
            container_->Resolve<PVA::Network::ControlMacrotypeManager>().FindMacrotype(PVA::Core::Models::ControlType::Button, "0");
        if (!control->CreatedFromMacrotype) {
            ADD_FAILURE() << "the Button macrotype";
            return nullptr;
        }
        const auto& entries = control->CreatedFromMacrotype->properties;
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& each) { return each.ControlParamName == "Action.Tap"; });
        if (entry == entries.end()) {
            ADD_FAILURE() << "the macrotype's Action.Tap";
            return nullptr;
        }
        auto tap = Attribute(uid, entry->PropertyType, entry->AttributeType, PVA::Core::Models::DynamicValue(""));
        tap->SetControlParamUID(entry->ControlParamUID);
        tap->SetValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(entry->ActionType, PVA::Core::Models::DynamicValue("")), false);
        return tap;
    }
    static std::string ValueText(const AttributePtr& attribute) { return attribute->GetValue() ? attribute->GetValue()->Value.ToString() : std::string(); }
    void Turn(bool landscape)
    {
        scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920});
        Frames(3);
    }

#ifdef PVA_WITH_QT
    bool Picture(const std::string& name) { return picture_->Save("panels", name); }
#endif
    std::unique_ptr<pva_test::PhonePicture> picture_;

    bool toastsClosed_ = false;
    std::vector<std::string> toastTexts_;
    engine::Subscription toasts_;
};

} // namespace pva_test

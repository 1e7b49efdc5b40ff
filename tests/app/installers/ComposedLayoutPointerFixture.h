#pragma once

// The composed app with the fixture layout drawn in the view layer, the connection screen put
// away and a real finger to work it: the fixture of the pointer scripts, in View or Editor mode.
#include "app/installers/ComposedAppTest.h"
#include "engine/device/FakeDevice.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidBridge.h"
#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/logging/ILogger.h"
#include "model/attributes/behaviour/HiddenAttribute.h"
#include "model/properties/Property.h"
#include "model/values/AttributeValue.h"
#include "menus/connection/NetworkConnectionMenuController.h"
#include "shell/ToastView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "toolkit/gui/UiLabel.h"
#include "shell/states/ActionBarStateController.h"
#include "network/INetworkConnectionMenu.h"
#include "panels/states/EditorAttributePanelStateController.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/grid/GridHelper.h"
#include "presentation/rendering/LayoutRenderingService.h"

#include <map>
#include <memory>
#include <string>

namespace pva_test {

// Stands in for the connection screen once it is put away: the failed connection attempts of a
// test without a desktop do not bring it back.
class PutAwayConnectionScreen final : public PVA::Network::INetworkConnectionMenu {
public:
    void SetState(PVA::Network::NetworkConnectionMenuStateType) override {}
    PVA::Network::NetworkConnectionMenuStateType CurrentType() const override { return PVA::Network::NetworkConnectionMenuStateType::Default; }
};

class ComposedLayoutPointerFixture : public ComposedAppTest {
protected:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

    // Draws the layout; `editor` then opens its home widget in the editor, after the connection
    // screen was put away when `connected` (as a user connects first, then edits).
    void SetUpLayout(bool editor, bool connected = false)
    {
        StartApp();
        if (connected) {
            PutConnectionScreenAway();
        }
        layout_ = builder_.Build(ModelTest::ReadJsonFixture("presentation-layout.json"));
        // The two bottom rows are left free to move into.
        for (const char* uid : {"h-note", "h-level"}) {
            Control("h-main")->RemoveChild(Control(uid));
        }
        PrepareLayout();
        auto& grid = container_->Resolve<PVA::GUI::GridHelper>();
        layout_->ChildControls_Iterate([&grid](const ControlPtr& control) { grid.RefreshGridCells(control); });
        container_->Resolve<PVA::GUI::LayoutRenderingService>().Render(layout_);
        Frames(3);
        if (editor) {
            container_->Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(PVA::Core::States::AppModeType::Editor,
                                                                                                 std::string("w-home"));
            // Drawn again in the editor, as the editor's widget is: its facades carry the overlay.
            container_->Resolve<PVA::GUI::LayoutRenderingService>().Render(layout_);
            Frames(3);
        }
        // Without a desktop the app shows its connection screen over the layout; the scripts
        // work the app as after connecting.
        if (engine::SceneObject* menu = scene_.FindObject("NetworkConnectionMenu")) {
            menu->SetActive(false);
        }
        Frame();
        scene_.ForceUpdateCanvases();
    }
    // The app composed on this test's clock and device, one frame run, no layout yet.
    void StartApp()
    {
        ComposedAppTest::SetUp();
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        Compose();
        Frame();
    }
    // Runs on the built layout before it is first drawn.
    virtual void PrepareLayout() {}
    // The connection screen's machine put back in Default and the action bar to the mode's, as
    // connecting does, and kept there: what follows the screen's state (the tool bar) shows the
    // layout's bars.
    void PutConnectionScreenAway()
    {
        container_->Resolve<PVA::GUI::NetworkConnectionMenuController>().SetState(PVA::Network::NetworkConnectionMenuStateType::Default);
        container_->Resolve<PVA::GUI::ActionBarStateController>().ResetToDefault();
        screen_ = std::make_unique<PutAwayConnectionScreen>();
    }
    void TearDown() override
    {
        screen_.reset();
        // As the app does with a layout it replaces: its controls and facades let go of each other.
        if (layout_ && !layout_->IsDisposed()) {
            layout_->Dispose();
        }
        ComposedAppTest::TearDown();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    ControlPtr Control(const std::string& uid) const
    {
        ControlPtr found;
        layout_->ChildControls_Iterate([&](const ControlPtr& control) {
            if (control->Uid() == uid) {
                found = control;
            }
        });
        return found;
    }
    engine::Vector2 Centre(const engine::SceneObject& object) const
    {
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[2]) / 2;
    }
    engine::Vector2 Centre(const std::string& name) const { return Centre(*scene_.FindObject(name)); }
    // The editor's presets panel, open while the editor rests, is put away, so what lies under it
    // (the grid's lower rows, a popup's sheet) takes taps and shows.
    void PutPresetsPanelAway()
    {
        container_->Resolve<PVA::GUI::EditorAttributePanelStateController>().ResetStateToDefault();
        Frames(2);
    }
    // The user closes every toast (the fixture's account asks to sign in), so taps reach what is below.
    void CloseToasts()
    {
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([](engine::SceneObject& object) {
                if (auto* toast = object.GetComponent<PVA::GUI::ToastView>(); toast && object.ActiveInHierarchy()) {
                    toast->Hide();
                }
            });
        }
        Frames(60);
    }
    // The active object of that name, anywhere on the screen; none when none shows.
    engine::SceneObject* ShownObject(const std::string& name) const
    {
        engine::SceneObject* shown = nullptr;
        for (auto* root : scene_.Roots()) {
            root->ForEachInHierarchy([&](engine::SceneObject& object) {
                if (object.Name() == name && object.ActiveInHierarchy()) {
                    shown = &object;
                }
            });
        }
        return shown;
    }
    void Tap(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
        Frames(3);
    }
    // The finger goes down, moves in four steps and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 by)
    {
        scene_.PointerDown(0, from);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            scene_.PointerMove(0, from + by * (step / 4.0F));
            Frames(2);
        }
        scene_.PointerUp(0, from + by);
        Frames(3);
        scene_.ForceUpdateCanvases();
    }

    // Gives the control the Hidden switch the desktop's records carry and turns it on, as the
    // control's own property would.
    std::shared_ptr<PVA::Core::Models::IAttribute> Hide(const std::string& uid)
    {
        const auto control = Control(uid);
        auto property = control->GetProperty(PVA::Core::Models::PropertyType::General);
        if (!property) {
            auto made = std::make_shared<PVA::Core::Models::Property>(PVA::Core::Models::PropertyType::General);
            made->SetParent(control);
            control->AddProperty(made);
            property = made;
        }
        auto attribute = std::make_shared<PVA::Core::Models::HiddenAttribute>(container_->Resolve<PVA::Core::Services::ILogger>(),
                                                           &container_->Resolve<PVA::Core::Controllers::GridController>(),
                                                           &container_->Resolve<PVA::Core::Controllers::EditorControlsController>());
        property->AddChild(attribute);
        attribute->SetParent(property);
        attribute->SetDefaultValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(false)));
        attribute->SetValue(std::make_shared<PVA::Core::Models::AttributeValue>(PVA::Core::Models::DynamicValue(true)), true);
        Frames(2);
        return attribute;
    }
    float Cell() const { return Control("h-main")->CellSize().Value(); }
    // The action bar's shown part of that type, or none.
    PVA::GUI::ActionBarComponentView* BarPart(PVA::GUI::ActionBarComponentType type)
    {
        for (auto* component : container_->Resolve<PVA::GUI::ActionBarView>().Views()) {
            if (component->Type == type && component->Owner().ActiveInHierarchy()) {
                return component;
            }
        }
        return nullptr;
    }
    // The action bar's shown title.
    std::string Title()
    {
        const auto* title = BarPart(PVA::GUI::ActionBarComponentType::Title);
        return title && title->Label.Get() ? title->Label.Get()->GetText() : "<no title>";
    }
    // Gives the layout's home widget the General switches and order a desktop's widget carries
    // (on, shown, unlocked, its own place), which its properties menu edits. Before the first draw.
    std::map<PVA::Core::Models::AttributeType, std::shared_ptr<PVA::Core::Models::IAttribute>> GiveTheHomeWidgetItsGeneralAttributes()
    {
        using PVA::Core::Models::AttributeType;
        using PVA::Core::Models::DynamicValue;
        const auto home = layout_->Children().front();
        std::map<AttributeType, std::shared_ptr<PVA::Core::Models::IAttribute>> made;
        for (const auto& [type, value] : std::vector<std::pair<AttributeType, DynamicValue>>{
                 {AttributeType::Enabled, DynamicValue(true)}, {AttributeType::Hidden, DynamicValue(false)},
                 {AttributeType::Locked, DynamicValue(false)}, {AttributeType::SortingOrder, DynamicValue(home->SortingOrder())}}) {
            made[type] = WidgetTest::AddAttribute(home, PVA::Core::Models::PropertyType::General, type, value);
        }
        return made;
    }

    engine::FakeDevice device_;
    ModelTest::LayoutFixtureBuilder builder_;
    std::unique_ptr<PutAwayConnectionScreen> screen_;
    std::shared_ptr<PVA::Core::Models::LayoutModel> layout_;
};

} // namespace pva_test

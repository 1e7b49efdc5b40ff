// The editor's property, attribute and edit-option tabs against the stand-in desktop's samples, as
// a finger works them: each control tapped until it is selected, each of its property and
// attribute tabs tapped, and each option tab of an attribute tapped where it shows on the bar.
// Every such tap must open something the user sees (a panel, a dialog, the icon picker, the
// phone's gallery, another set of tabs, a changed control) unless the bar draws the tab disabled:
// a tab that only lights is a dead end. From an option the bar's back tab leads back to the
// attribute's level.
#include "StubSampleApp.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/NetworkInstallerSettings.h"
#include "foundation/utils/EnumText.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "shell/states/ToolBarStateController.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/toolbar/ControlPropertiesToolBarUpdateSystem.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"
#include "support/PhonePicture.h"
#include "support/ScriptedGallery.h"
#include "support/TabIcons.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#ifdef PVA_WITH_QT
namespace EditOptionTabsWithStubTest {
namespace {

using PVA::Core::Models::ControlModel;
using PVA::GUI::ToolBarStateType;
using PVA::GUI::ToolBarTabView;
using Command = PVA::Network::ActionCommandParser::CommandType;

class EditOptionTabsWithStubTest : public pva_test::StubSampleApp, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        UsePhoneDisplay();
        Start(GetParam(), "pvw-stub-edit-options.jsonl");
        // The walk's clock leaps to catch up with the real one after each picture, faster than the
        // desktop's answers to pings arrive on a loaded machine; the link's liveness is not what
        // is walked here, so its watch waits an hour.
        container_->Resolve<PVA::Installers::NetworkInstallerSettings>().PingTimeout = 3600;
        EnterFirstWidgetsEditor();
        Settle();
    }

    PVA::GUI::ToolBarView& Bar() { return container_->Resolve<PVA::GUI::ToolBarView>(); }
    ToolBarStateType BarState()
    {
        const auto* state = container_->Resolve<PVA::GUI::ToolBarStateController>().CurrentState();
        return state ? state->GetToolBarStateType() : ToolBarStateType::EditorMainGrid;
    }
    // Frames until the tabs' icons came and the strip's scrolling settled; the toasts closed.
    void Settle()
    {
        pva_test::WaitForTheTabIcons(*container_, [this] { Frame(std::chrono::microseconds(1)); });
        for (int i = 0; i < 20; ++i) {
            Frame();
        }
        // The app's clock kept up with the real one (bounded), so that its link's pings reach the
        // desktop while pictures are drawn: a slow machine would otherwise see the link cut.
        for (int i = 0; i < 100 && clock_.Now() - started_ < std::chrono::steady_clock::now() - realStart_; ++i) {
            Frame(std::chrono::milliseconds(100));
        }
        pva_test::HideToasts(scene_);
        scene_.ForceUpdateCanvases();
    }
    static engine::Rect Box(const engine::SceneObject& object)
    {
        const auto corners = object.Transform().GetWorldCorners();
        return engine::Rect::MinMax(corners[0], corners[2]);
    }
    void Tap(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frame();
        scene_.PointerUp(0, at);
        Settle();
    }
    // A slow drag, the finger held still before it lifts: the strip moves by as much, no fling.
    void Drag(engine::Vector2 from, engine::Vector2 by)
    {
        scene_.PointerDown(0, from);
        Frame();
        for (int step = 1; step <= 12; ++step) {
            scene_.PointerMove(0, from + by * (step / 12.0F));
            Frames(4);
        }
        Frames(40);
        scene_.PointerUp(0, from + by);
        Settle();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    ToolBarTabView* TabWithText(const std::string& text)
    {
        for (auto* tab : Bar().Tabs()) {
            if (tab->Model() && tab->Model()->TabText == text) {
                return tab;
            }
        }
        return nullptr;
    }
    // The texts of the bar's tabs whose command passes, in bar order.
    std::vector<std::string> TabsWhere(const std::function<bool(const PVA::Network::ActionCommandParser::ActionCommand&)>& pass)
    {
        std::vector<std::string> texts;
        for (auto* tab : Bar().Tabs()) {
            if (tab->Model() && pass(tab->Model()->ActionCommand())) {
                texts.push_back(tab->Model()->TabText);
            }
        }
        return texts;
    }
    std::vector<std::string> TabsNamed(const std::string& name)
    {
        return TabsWhere([&](const auto& command) { return command.Name == name; });
    }
    // A finger taps the tab where it shows, dragging the strip first when the pinned back tab or
    // the screen's edge hides it. False when the bar has no such tab.
    bool TapTab(const std::string& text)
    {
        for (int drags = 0; drags < 4; ++drags) {
            auto* tab = TabWithText(text);
            if (!tab) {
                return false;
            }
            // Only the strip's tabs scroll, beside the pinned back tab.
            const auto* back = TabWithText("Back");
            const bool scrolls = tab->Owner().Parent() == Bar().ScrollContent.Get();
            const float left = scrolls && back && back->Owner().ActiveInHierarchy() ? Box(back->Owner()).Max().x : 0;
            const float right = scene_.ScreenSize().x;
            const engine::Rect box = Box(tab->Owner());
            const float from = std::max(box.x, left);
            const float to = std::min(box.Max().x, right);
            if (to - from > box.width / 2) {
                Tap({(from + to) / 2, box.Center().y});
                return true;
            }
            // The finger drags the strip on the tab's row by as much as brings the tab to the middle.
            const float y = box.Center().y;
            const float by = (left + right) / 2 - box.Center().x;
            Drag({by < 0 ? right - 40 : left + 40, y}, {by, 0});
        }
        return false;
    }
    // The action bar's back arrow, as a finger taps it: one level up.
    void BackArrow()
    {
        auto* arrow = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::ExitEditorIcon);
        ASSERT_TRUE(arrow && arrow->Owner().ActiveInHierarchy()) << "no back arrow in the action bar";
        Tap(Box(arrow->Owner()).Center());
    }
    // Selects the control as a finger does: taps on its middle until it is selected (the panel
    // that holds it first, then the control); the main panel by its first child's parent tab.
    bool Select(const ControlModel& control)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(control);
        if (!facade) {
            return false;
        }
        if (control.GetControlType() == PVA::Core::Models::ControlType::MainPanel) {
            return !control.Children().empty() && Select(*control.Children().front()) &&
                   TapTab(PVA::GUI::ControlPropertiesToolBarUpdateSystem::BackToParentText) && facade->IsSelected;
        }
        // The control's own view: a page turned out of sight may hold another of that name.
        auto* view = facade->GetControlView();
        auto* object = view ? &view->Owner() : nullptr;
        if (!object || !object->ActiveInHierarchy()) {
            return false;
        }
        for (int taps = 0; taps < 4 && !facade->IsSelected; ++taps) {
            Tap(Box(*object).Center());
        }
        return facade->IsSelected && BarState() == ToolBarStateType::EditorControlProperties;
    }
    // The screen as drawn between the action bar and the tool bar: what a tap on a tab opens or
    // changes, not the title the action bar gives each level.
    QImage BetweenTheBars()
    {
        const QImage& shown = picture_.Render();
        const int tools = static_cast<int>(PVA::GUI::ToolBarUiSettings::Instance()->GetToolBarTabHeight()) + 4;
        const int title = static_cast<int>(Box(container_->Resolve<PVA::GUI::ActionBarView>().Owner()).height) + 4;
        return shown.copy(0, title, shown.width(), shown.height() - title - tools);
    }
    static int Changed(const QImage& a, const QImage& b)
    {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return changed;
    }
    std::vector<std::string> Texts()
    {
        return TabsWhere([](const auto&) { return true; });
    }
    std::set<std::string> TabsDrawnDisabled()
    {
        std::set<std::string> texts;
        for (auto* tab : Bar().Tabs()) {
            if (tab->Model() && tab->Model()->IsDisabled()) {
                texts.insert(tab->Model()->TabText);
            }
        }
        return texts;
    }
    const std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
    const engine::Duration started_ = clock_.Now();
    pva_test::ScriptedGallery gallery_;
    pva_test::PhonePicture picture_{scene_};
};

// What a tap on a tab did.
struct Seen {
    std::string where; // control kind / property / attribute / option
    bool disabled;     // the bar drew the tab disabled
    int changed;       // pixels changed between the bars
    bool tabsChanged;  // the bar shows another set of tabs
    std::size_t picks; // times the phone's gallery opened
    std::vector<std::string> reenabled; // tabs drawn disabled before the tap and enabled after, on the same bar

    bool OpenedSomethingOrWasDisabled() const { return disabled || changed > 2000 || tabsChanged || picks > 0; }
};

TEST_P(EditOptionTabsWithStubTest, EachPropertyAttributeAndOptionTabATapOpensSomethingOrIsDrawnDisabled)
{
    std::vector<std::shared_ptr<ControlModel>> controls;
    std::function<void(const std::shared_ptr<ControlModel>&)> collect = [&](const std::shared_ptr<ControlModel>& control) {
        controls.push_back(control);
        for (const auto& child : control->Children()) {
            collect(child);
        }
    };
    for (const auto& control : editedWidget_->Children()) {
        collect(control);
    }
    std::vector<Seen> properties;
    std::vector<Seen> attributes;
    std::vector<Seen> seen;
    // Taps the tab where it shows and notes what the screen and the bar did.
    const auto tapAndLook = [&](std::vector<Seen>& into, const std::string& where, const std::string& text) {
        const QImage before = BetweenTheBars();
        const auto tabs = Texts();
        const bool disabled = TabWithText(text)->Model()->IsDisabled();
        const auto picks = gallery_.titles.size();
        const auto disabledBefore = TabsDrawnDisabled();
        ASSERT_TRUE(TapTab(text)) << where << ": the tab cannot be reached";
        std::vector<std::string> reenabled;
        if (Texts() == tabs) {
            const auto disabledAfter = TabsDrawnDisabled();
            std::set_difference(disabledBefore.begin(), disabledBefore.end(), disabledAfter.begin(), disabledAfter.end(), std::back_inserter(reenabled));
        }
        into.push_back({where, disabled, Changed(before, BetweenTheBars()), Texts() != tabs, gallery_.titles.size() - picks, reenabled});
        // The user comes back from the phone's gallery without a pick.
        while (!gallery_.open.empty()) {
            gallery_.Choose("");
        }
    };
    // From the control's level (the back arrow up to it, or the control tapped again when the way
    // back led elsewhere), the tabs tapped in turn.
    const auto reach = [&](const ControlModel& control, const std::vector<std::string>& tabs) {
        // Never past the control's level: there the arrow would leave the editor.
        const auto deeper = [this] {
            const auto bar = BarState();
            return bar == ToolBarStateType::EditorPropertyAttributes || bar == ToolBarStateType::EditorPropertyAttributeEdit ||
                   bar == ToolBarStateType::EditorAttributePanelIconPicker;
        };
        for (int up = 0; up < 3 && deeper(); ++up) {
            ASSERT_NO_FATAL_FAILURE(BackArrow());
        }
        if (BarState() != ToolBarStateType::EditorControlProperties || !PVA::GUI::ControlFacade::Of(control)->IsSelected) {
            ASSERT_TRUE(Select(control));
        }
        for (const auto& tab : tabs) {
            ASSERT_TRUE(TapTab(tab)) << tab << " in " << ::testing::PrintToString(Texts());
        }
    };
    const auto options = [this] {
        return TabsWhere([](const auto& command) { return command.CommandType == Command::EditControlAttributeMode; });
    };
    // Each kind's properties once: its other controls offer the same tabs.
    std::set<std::string> visited;
    for (const auto& control : controls) {
        const std::string kind = PVA::Core::Models::EnumText(control->GetControlType());
        if (!Select(*control)) {
            continue; // a part of a compound control, selected with it
        }
        for (const auto& property : TabsNamed("edit_control_property")) {
            if (!visited.insert(kind + "/" + property).second) {
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(reach(*control, {}));
            ASSERT_NO_FATAL_FAILURE(tapAndLook(properties, kind + " / " + property, property));
            for (const auto& attribute : TabsNamed("edit_control_attribute")) {
                ASSERT_NO_FATAL_FAILURE(reach(*control, {property}));
                const std::string where = kind + " / " + property + " / " + attribute;
                ASSERT_NO_FATAL_FAILURE(tapAndLook(attributes, where, attribute));
                for (const auto& option : options()) {
                    ASSERT_NO_FATAL_FAILURE(tapAndLook(seen, where + " / " + option, option));
                    // Out of what opened, the bar's back tab to the attribute's level, and in again:
                    // nothing chosen.
                    for (int up = 0; up < 2 && BarState() != ToolBarStateType::EditorPropertyAttributeEdit; ++up) {
                        ASSERT_NO_FATAL_FAILURE(BackArrow());
                    }
                    ASSERT_TRUE(TapTab("Back")) << where;
                    ASSERT_EQ(BarState(), ToolBarStateType::EditorPropertyAttributes) << where << ": the back tab leads to the attributes";
                    ASSERT_TRUE(TapTab(attribute)) << where;
                }
            }
        }
    }
    EXPECT_FALSE(properties.empty()) << "no property tab was reached";
    EXPECT_FALSE(attributes.empty()) << "no attribute tab was reached";
    EXPECT_FALSE(seen.empty()) << "no option tab was reached";
    for (const auto* taps : {&properties, &attributes, &seen}) {
        for (const auto& tap : *taps) {
            EXPECT_TRUE(tap.OpenedSomethingOrWasDisabled()) << tap.where << ": the tap opened nothing";
            EXPECT_TRUE(tap.reenabled.empty()) << tap.where << ": the tap drew enabled again " << ::testing::PrintToString(tap.reenabled);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, EditOptionTabsWithStubTest, ::testing::ValuesIn(pva_test::StubSampleApp::Samples()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace EditOptionTabsWithStubTest
#endif

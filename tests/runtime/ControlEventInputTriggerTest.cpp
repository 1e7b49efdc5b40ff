#include "runtime/services/ControlEventInputTrigger.h"
#include "runtime/services/IControlContextMenus.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "model/ModelTestKit.h"
#include "model/events/ControlEvents.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkConnectionUtils.h"
#include "presentation/facades/ControlFacade.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::GUI::Services::ControlEventInputTrigger;
using PVA::GUI::Services::PointerMode;
using namespace std::chrono_literals;
using PVA::Network::NetworkConnectionStatus;
using PVA::Network::NetworkConnectionUtils;

// Each opened context menu as "editor:<uid>" or "view:<uid>".
class RecordingContextMenus final : public PVA::GUI::Services::IControlContextMenus {
public:
    void OpenEditorControlContext(const std::shared_ptr<ControlModel>& control) override { opened.push_back("editor:" + control->Uid()); }
    void OpenViewControlContext(const std::shared_ptr<ControlModel>& control) override { opened.push_back("view:" + control->Uid()); }
    std::vector<std::string> opened;
};

// A button in view mode with a 0.5 s press delay on a manual clock at 60 frames a second.
class ControlEventInputTriggerTest : public ::testing::Test {
protected:
    ControlEventInputTriggerTest()
    {
        trigger.Initialize(button, nullptr);
        actions = PVA::Core::Signals::ControlActionEvent::SubscribeToken(
            [this](const PVA::Core::Signals::ControlActionEventSignalData& data) { seen.push_back(data.ActionType); });
        scheduler.RunFrame();
        NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
    }
    ~ControlEventInputTriggerTest() override { NetworkConnectionUtils::Reset(); }

    void Frames(int count, engine::Duration frame = std::chrono::microseconds(16667))
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frame);
            scheduler.RunFrame();
        }
    }

    void AddAction(ActionType type, const std::string& value)
    {
        const auto attribute = WidgetTest::AddAttribute(button, PropertyType::Action, AttributeType::Action, DynamicValue());
        attribute->SetValue(std::make_shared<ActionAttributeValue>(type, DynamicValue(value)), false);
    }
    void AddHold() { AddAction(ActionType::Hold, "vol+"); }

    // Down and held until the frame that makes it a long tap.
    void LongPress()
    {
        trigger.OnPointerDown();
        Frames(30);
    }

    int Count(ActionType type) const { return static_cast<int>(std::count(seen.begin(), seen.end(), type)); }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    bool viewMode = true;
    bool editorMode = false;
    std::shared_ptr<ControlModel> button = WidgetTest::NewTyped("B", ControlType::Button);
    std::shared_ptr<RecordingContextMenus> menus = std::make_shared<RecordingContextMenus>();
    ControlEventInputTrigger trigger{scheduler, {0.5f, [this] { return viewMode; }, {}, [this] { return editorMode; }, menus}};
    std::vector<ActionType> seen;
    engine::Subscription actions;
};

TEST_F(ControlEventInputTriggerTest, AQuickTapGivesOneTap)
{
    trigger.OnPointerDown();
    Frames(5);
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_EQ(seen, std::vector<ActionType>{ActionType::Tap});
    EXPECT_EQ(trigger.Mode(), PointerMode::None);
}

// A finger that comes down at the end of a long frame (the app busy drawing, a picture written)
// has been down for none of it: its quick tap is a tap, not a long tap.
TEST_F(ControlEventInputTriggerTest, AQuickTapAfterALongFrameIsATap)
{
    for (const auto pause : {std::chrono::milliseconds(300), std::chrono::milliseconds(600), std::chrono::milliseconds(2000)}) {
        seen.clear();
        auto down = scheduler.After(engine::Duration{0}, [this] { trigger.OnPointerDown(); });
        clock.Advance(pause);
        scheduler.RunFrame();
        Frames(5);
        trigger.OnPointerUp();
        trigger.OnPointerClick();
        EXPECT_EQ(seen, std::vector<ActionType>{ActionType::Tap}) << pause.count() << " ms";
    }
}

TEST_F(ControlEventInputTriggerTest, ALongPressGivesOnlyTheLongTapEvenWhenLiftedAtOnce)
{
    for (const int pressedFrames : {0, 1, 10}) {
        seen.clear();
        trigger.OnPointerDown();
        Frames(31 + pressedFrames);
        trigger.OnPointerUp();
        trigger.OnPointerClick();
        EXPECT_EQ(seen, std::vector<ActionType>{ActionType::LongTap}) << pressedFrames;
        EXPECT_EQ(trigger.Mode(), PointerMode::Up);
    }
}

TEST_F(ControlEventInputTriggerTest, ADragGivesNoTap)
{
    trigger.OnPointerDown();
    Frames(2);
    trigger.OnPointerDrag();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlEventInputTriggerTest, ADisabledControlOrTheEditorGivesNothing)
{
    viewMode = false;
    trigger.OnPointerDown();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    viewMode = true;
    button->SetEnabled(false);
    trigger.OnPointerDown();
    trigger.OnPointerUp();
    trigger.OnPointerClick();
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlEventInputTriggerTest, ATwoSecondHoldSpeedsUpAndStopsAtTheLift)
{
    AddHold();
    trigger.OnPointerDown();
    EXPECT_EQ(Count(ActionType::Hold), 1);
    Frames(500, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), 11);
    Frames(550, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), 33);
    Frames(950, 1ms);
    const int atTwoSeconds = Count(ActionType::Hold);
    EXPECT_NEAR(atTwoSeconds, 112, 3);
    trigger.OnPointerUp();
    Frames(100, 1ms);
    EXPECT_EQ(Count(ActionType::Hold), atTwoSeconds);
}

TEST_F(ControlEventInputTriggerTest, AHoldRaisesAtMostOneEventAFrame)
{
    AddHold();
    trigger.OnPointerDown();
    Frames(40, 100ms);
    EXPECT_LE(Count(ActionType::Hold), 41);
}

// What a long tap in view mode raises and opens, by the control's actions and its parent.
TEST_F(ControlEventInputTriggerTest, ALongTapInViewModeOpensTheMenuAsTheActionsSay)
{
    struct Case {
        const char* name;
        std::vector<std::pair<ActionType, std::string>> actions;
        const char* parentUid;
        std::vector<std::string> openedAtOnce;
        std::vector<std::string> openedAfterTheDelay;
    } const cases[] = {
        {"no action", {}, nullptr, {"view:B"}, {"view:B"}},
        {"an empty long-tap value", {{ActionType::LongTap, ""}}, nullptr, {"view:B"}, {"view:B"}},
        {"a tap value only", {{ActionType::Tap, "x"}}, "panel", {"view:B"}, {"view:B"}},
        {"a hold value", {{ActionType::Hold, "vol+"}, {ActionType::LongTap, "x"}}, nullptr, {}, {}},
        {"a long-tap value", {{ActionType::LongTap, "x"}}, nullptr, {}, {"view:B"}},
        {"a long-tap value under a panel", {{ActionType::LongTap, "x"}}, "panel", {}, {"view:B"}},
        {"a clipboard item", {{ActionType::LongTap, "x"}}, "d6bb546b", {"view:B"}, {"view:B"}},
    };
    for (const auto& c : cases) {
        button = WidgetTest::NewTyped("B", ControlType::Button);
        const auto parent = c.parentUid ? WidgetTest::NewTyped(c.parentUid, ControlType::Panel) : nullptr;
        if (parent) {
            ModelTest::Attach(parent, button);
        }
        for (const auto& [type, value] : c.actions) {
            AddAction(type, value);
        }
        trigger.Initialize(button, nullptr);
        seen.clear();
        menus->opened.clear();
        LongPress();
        EXPECT_EQ(Count(ActionType::LongTap), 1) << c.name;
        EXPECT_EQ(menus->opened, c.openedAtOnce) << c.name;
        Frames(45);
        EXPECT_EQ(menus->opened, c.openedAfterTheDelay) << c.name;
        trigger.OnPointerUp();
        trigger.OnPointerClick();
    }
}

TEST_F(ControlEventInputTriggerTest, TheImmediateMenuLogsTheControlAndItsPressedSeconds)
{
    engine::LogCapture log;
    LongPress();
    EXPECT_TRUE(ModelTest::Logged(log, "Enable context menu for " + button->ToString() + " 0")) << ::testing::PrintToString(log.Texts());
}

// The delayed menu needs the finger down and the link up 0.7 s after the long tap, and dies with
// the press that made it.
TEST_F(ControlEventInputTriggerTest, TheDelayedMenuOpensOnlyForTheStillHeldConnectedPress)
{
    AddAction(ActionType::LongTap, "x");
    struct Case {
        const char* name;
        std::function<void()> afterTheLongTap;
        std::vector<std::string> openedAfterTheDelay;
        // A new press held on makes its own long tap and menu.
        size_t openedInTheEnd;
    } const cases[] = {
        {"held", [] {}, {"view:B"}, 1},
        {"lifted", [this] { trigger.OnPointerUp(); }, {}, 0},
        {"lifted and clicked", [this] { trigger.OnPointerUp(); trigger.OnPointerClick(); }, {}, 0},
        {"pressed anew and held", [this] { trigger.OnPointerUp(); trigger.OnPointerDown(); }, {}, 1},
        {"pressed anew in the editor",
         [this] {
             trigger.OnPointerUp();
             viewMode = false;
             editorMode = true;
             trigger.OnPointerDown();
         },
         {"editor:B"}, 1},
        {"disposed", [this] { trigger.Dispose(); }, {}, 0},
        {"disconnected", [] { NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Disconnected); }, {}, 0},
    };
    for (const auto& c : cases) {
        NetworkConnectionUtils::SetStatus(NetworkConnectionStatus::Connected);
        viewMode = true;
        editorMode = false;
        trigger.Initialize(button, nullptr);
        menus->opened.clear();
        LongPress();
        c.afterTheLongTap();
        Frames(41);
        EXPECT_EQ(std::count(menus->opened.begin(), menus->opened.end(), "view:B"), 0) << c.name << ": before 0.7 s";
        Frames(2);
        EXPECT_EQ(menus->opened, c.openedAfterTheDelay) << c.name;
        Frames(60);
        EXPECT_EQ(menus->opened.size(), c.openedInTheEnd) << c.name << ": once";
        trigger.OnPointerUp();
        trigger.OnPointerClick();
    }
}

TEST_F(ControlEventInputTriggerTest, TheDelayedMenuWaitsForScaledTime)
{
    AddAction(ActionType::LongTap, "x");
    LongPress();
    scheduler.SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(menus->opened.empty());
    scheduler.SetTimeScale(1);
    Frames(43);
    EXPECT_EQ(menus->opened, std::vector<std::string>{"view:B"});
}

// In the editor a long tap raises nothing and opens the editor menu for the control the user has
// selected: the control, its nearest selected ancestor below a root compound, or a radio
// button's group.
TEST_F(ControlEventInputTriggerTest, ALongTapInTheEditorOpensTheMenuOfTheSelectedControl)
{
    viewMode = false;
    editorMode = true;
    struct Case {
        const char* name;
        ControlType parentType;
        bool parentSelected;
        bool grandParentSelected;
        bool grandParentIsRootCompound;
        bool selfSelected;
        const char* opened;
    } const cases[] = {
        {"nothing selected", ControlType::Panel, false, false, false, false, "editor:B"},
        {"itself selected", ControlType::Panel, true, true, false, true, "editor:B"},
        {"its parent selected", ControlType::Panel, true, true, false, false, "editor:parent"},
        {"its grandparent selected", ControlType::Panel, false, true, false, false, "editor:grand"},
        {"a selected root compound", ControlType::Panel, false, true, true, false, "editor:B"},
        {"a radio button in a group", ControlType::RadioButtonGroup, false, true, false, true, "editor:parent"},
        {"a radio button under a panel", ControlType::Panel, false, false, false, true, "editor:B"},
    };
    for (const auto& c : cases) {
        const auto grand = WidgetTest::NewTyped("grand", ControlType::Panel);
        grand->IsCompound = c.grandParentIsRootCompound;
        const auto parent = WidgetTest::NewTyped("parent", c.parentType);
        const bool radio = std::string(c.name).find("radio") != std::string::npos;
        button = WidgetTest::NewTyped("B", radio ? ControlType::Radiobutton : ControlType::Button);
        ModelTest::Attach(grand, parent);
        ModelTest::Attach(parent, button);
        const std::pair<std::shared_ptr<ControlModel>, bool> marks[] = {{grand, c.grandParentSelected}, {parent, c.parentSelected}, {button, c.selfSelected}};
        for (const auto& [control, selected] : marks) {
            auto facade = std::make_shared<PVA::GUI::ControlFacade>(control);
            facade->IsSelected = selected;
            control->SetFacade(facade);
        }
        trigger.Initialize(button, nullptr);
        seen.clear();
        menus->opened.clear();
        LongPress();
        EXPECT_EQ(menus->opened, std::vector<std::string>{c.opened}) << c.name;
        EXPECT_TRUE(seen.empty()) << c.name;
        Frames(60);
        EXPECT_EQ(menus->opened.size(), 1u) << c.name << ": no delayed menu in the editor";
        trigger.OnPointerUp();
        trigger.OnPointerClick();
        for (const auto& [control, selected] : marks) {
            control->SetFacade(nullptr);
        }
    }
}

TEST_F(ControlEventInputTriggerTest, ALongTapWithNoModeOpensNothing)
{
    viewMode = false;
    LongPress();
    Frames(60);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(menus->opened.empty());
}

} // namespace

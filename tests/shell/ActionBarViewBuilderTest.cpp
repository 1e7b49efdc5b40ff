// The action bar built into the GUI layer: one component per type in the redraw order, and each
// button bound to the layer's handler of its kind.
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumText.h"
#include "shell/GUIView.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/actionbar/ActionBarViewBuilder.h"
#include "shell/hints/HintTrigger.h"
#include "support/ShippedHints.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ActionBarViewBuilderTest {
namespace {

using Type = PVA::GUI::ActionBarComponentType;

// Builds the bar into a GUIView whose handlers do nothing but append a word to heard_, so a test
// can press a button and read which handler ran. The scene in harness_ owns the layer and the bar;
// layer_ and bar_ just point at them.
class ActionBarViewBuilderTest : public ::testing::Test {
protected:
    ActionBarViewBuilderTest()
    {
        auto& object = harness_.GetScene().CreateObject("GUIView", &harness_.RootCanvas());
        layer_ = &object.AddComponent<PVA::GUI::GUIView>();
        // The layer offers two kinds of handler: these four are plain callbacks with a single
        // receiver, the ones below are events to subscribe to. The builder has to bind buttons to
        // both kinds.
        layer_->OnLeftMenuAction = [this] { heard_.push_back("left menu"); };
        layer_->OnRightMenuAction = [this] { heard_.push_back("right menu"); };
        layer_->OnUndoAction = [this] { heard_.push_back("undo"); };
        layer_->OnRedoAction = [this] { heard_.push_back("redo"); };
        // The subscriptions are stored in subs_ so that they last as long as the fixture.
        subs_.push_back(layer_->OnActionBarBackButtonClick.Subscribe([this] { heard_.push_back("back"); }));
        subs_.push_back(layer_->OnActionBarTitleClick.Subscribe([this] { heard_.push_back("title"); }));
        subs_.push_back(layer_->OnActionBarAcceptClick.Subscribe([this] { heard_.push_back("accept"); }));
        subs_.push_back(layer_->OnActionBarSearchClick.Subscribe([this] { heard_.push_back("search"); }));
        subs_.push_back(layer_->OnActionBarCancelClick.Subscribe([this] { heard_.push_back("cancel"); }));
        bar_ = &PVA::GUI::ActionBarViewBuilder::Build(harness_.GetScene(), *layer_);
    }

    engine::SceneHarness harness_;
    PVA::GUI::GUIView* layer_ = nullptr;
    PVA::GUI::ActionBarView* bar_ = nullptr;
    std::vector<std::string> heard_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(ActionBarViewBuilderTest, EveryComponentOnceAndEachButtonReachesItsHandler)
{
    struct Case {
        Type type;
        std::string heard;  // empty: no layer handler
        bool hasButton;
    };
    // An empty word with a button means that pressing it must reach no layer handler, as for the
    // app and widget icons. The two right menu icons share one handler, so both expect the same
    // word.
    const std::vector<Case> cases{
        {Type::LeftMenuIcon, "left menu", true}, {Type::ExitEditorIcon, "back", true}, {Type::AppIcon, "", true},
        {Type::WidgetIcon, "", true}, {Type::WidgetSvgIcon, "", false}, {Type::Title, "title", true},
        {Type::TitleInput, "", false}, {Type::SearchInput, "", false}, {Type::UndoIcon, "undo", true},
        {Type::RedoIcon, "redo", true}, {Type::AcceptMenuIcon, "accept", true}, {Type::SearchIcon, "search", true},
        {Type::CancelIcon, "cancel", true}, {Type::RightMenuIcon, "right menu", true}, {Type::RightMenuEditorIcon, "right menu", true},
    };
    // Fifteen views and fifteen different types in the table: as each type is also found below,
    // none can be there twice.
    ASSERT_EQ(bar_->Views().size(), cases.size()) << "one view per component type";
    for (const auto& c : cases) {
        SCOPED_TRACE(PVA::Core::Models::EnumText(c.type));
        auto* view = bar_->GetComponent(c.type);
        ASSERT_NE(view, nullptr);
        // The title and the two inputs are the components with text. The next check makes vector
        // image and label exclude each other, so each component has exactly one of them.
        EXPECT_EQ(view->Label.Get() != nullptr, c.type == Type::Title || c.type == Type::TitleInput || c.type == Type::SearchInput);
        EXPECT_EQ(view->Svg.Get() != nullptr, view->Label.Get() == nullptr) << "an icon or a text";
        // Ends the test on a mismatch, because the button is used right below. The inputs and
        // WidgetSvgIcon have none and skip the press.
        ASSERT_EQ(view->Click.Get() != nullptr, c.hasButton);
        if (!c.hasButton) {
            continue;
        }
        // Cleared before each press and compared as a whole list, so a button that reaches two
        // handlers, or the same one twice, fails as surely as one that reaches none.
        heard_.clear();
        view->Click.Get()->OnClick.Invoke();
        EXPECT_EQ(heard_, c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard});
    }
}

// A finger held on these shows their hint: each carries a trigger whose key the shipped hint file
// holds, and the others carry none.
TEST_F(ActionBarViewBuilderTest, TheExplainedButtonsCarryAHintTriggerWithAShippedKey)
{
    const auto shipped = pva_test::ShippedHints();
    const std::vector<std::pair<Type, std::string>> explained{{Type::WidgetIcon, "ActionBar_WidgetIcon"}, {Type::UndoIcon, "ActionBar_Undo"},
        {Type::RedoIcon, "ActionBar_Redo"}, {Type::AcceptMenuIcon, "ActionBar_Accept"}, {Type::SearchIcon, "ActionBar_Search"}};
    // Goes over the bar's views and not over the expected list, so a trigger on a component that
    // should have none is found as well.
    for (const auto* view : bar_->Views()) {
        SCOPED_TRACE(PVA::Core::Models::EnumText(view->Type));
        const auto* trigger = view->Owner().GetComponent<PVA::GUI::HintTrigger>();
        const auto found = std::find_if(explained.begin(), explained.end(), [view](const auto& each) { return each.first == view->Type; });
        if (found == explained.end()) {
            EXPECT_EQ(trigger, nullptr);
            continue;
        }
        // Ends the test here when the trigger is missing, since its key is read next.
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->HitKey, found->second);
        // A matching key is not enough: a key that the shipped file lacks would leave the held
        // button without a text to show.
        EXPECT_TRUE(shipped.contains(trigger->HitKey)) << "the hint file has no text for " << trigger->HitKey;
    }
}

} // namespace
} // namespace ActionBarViewBuilderTest

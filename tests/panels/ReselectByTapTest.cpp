// A tap on a second control, in each state of the editor a user can be in, in both orientations:
// the editor turns to the tapped control (the bar's title and tabs follow, and it is framed, but
// for a radio button, which is never framed).
#include "panels/PanelsFixture.h"

#include "editor/states/EditorState.h"
#include "editor/states/EditorStateType.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/view/EditorCachedObjects.h"
#include "presentation/facades/ControlFacade.h"

#include <gtest/gtest.h>

namespace {

using PVA::Core::States::EditorStateType;

class ReselectByTapTest : public pva_test::PanelsFixture {
protected:
    // The names of what a pointer at `at` hits, front first.
    std::string HitsAt(engine::Vector2 at)
    {
        std::string hits;
        for (const auto& hit : scene_.Events().RaycastAll(at)) {
            std::string path;
            for (auto* o = hit.gameObject; o; o = o->Parent()) {
                path = o->Name() + (path.empty() ? "" : "/") + path;
            }
            hits += (hits.empty() ? "" : " , ") + path;
        }
        return hits;
    }
    bool InFront(engine::Vector2 at, const std::string& uid)
    {
        const auto hits = HitsAt(at);
        return hits.substr(0, hits.find(" , ")).find("_" + uid + "/") != std::string::npos;
    }
    // The control's centre, or when a panel lies over it the first spot down its middle line
    // where the control itself is in front.
    engine::Vector2 VisibleSpot(const engine::SceneObject& view, const std::string& uid)
    {
        const auto corners = view.Transform().GetWorldCorners();
        if (InFront(Centre(view), uid)) {
            return Centre(view);
        }
        for (int step = 1; step < 20; ++step) {
            const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) * step / 20.0F};
            if (InFront(at, uid)) {
                return at;
            }
        }
        return Centre(view);
    }
    // Back keys until the editor rests: a radio button's properties leave no control marked
    // selected, which is all the fixture's road counts.
    void Rest()
    {
        for (int back = 0; back < 6 && CurrentState() != EditorStateType::ControlPresets; ++back) {
            installer_->FireDeviceBackButtonClick();
            Frames(10);
        }
    }
    EditorStateType CurrentState()
    {
        const auto* state = container_->Resolve<PVA::Core::Controllers::EditorStateController>().CurrentState();
        return state ? state->StateType() : EditorStateType::Default;
    }
};

// `keeps`: the open property or attribute follows the tap to a control of Lights' type that has it
// (Movie; never Away, a radio button), so the bar reads as before; otherwise the tapped control's
// properties show under its kind's name (the shipped catalogue's, as the app has it), with no tab lit.
TEST_F(ReselectByTapTest, ATapOnASecondControlTurnsTheEditorToItInEveryEditorState)
{
    const struct {
        const char* state;
        std::vector<std::string> controls;
        std::vector<std::string> tabs;
        EditorStateType reached;
        bool keeps;
    } states[] = {
        {"resting", {}, {}, EditorStateType::ControlPresets, false},
        {"Lights selected", {"h-lights"}, {}, EditorStateType::ControlProperties, false},
        {"Lights' Text property open", {"h-lights"}, {"Text"}, EditorStateType::ControlPropertyAttributes, true},
        {"Lights' Text alignment panel open", {"h-lights"}, {"Text", "Alignment"}, EditorStateType::ControlPropertyAttributeEdit, true},
        // General holds one attribute, so its tab opens that attribute's panel; Movie has no General.
        {"Lights' General panel open", {"h-lights"}, {"General"}, EditorStateType::ControlPropertyAttributeEdit, false},
    };
    ASSERT_TRUE(ReadShippedMacrotypes());
    Attribute("h-lights", PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Sign, PVA::Core::Models::DynamicValue(std::int32_t{1}));
    // A control wholly under an open panel takes no tap: the resting presets panel, and in
    // landscape the side panels that lie over the grid's right columns.
    const std::vector<std::string> underPanels{"resting h-away P", "resting h-away L", "Lights' General panel open h-away L", "resting h-movie L"};
    std::vector<std::string> covered;
    for (const bool landscape : {false, true}) {
        Turn(landscape);
        for (const char* target : {"h-away", "h-movie"}) {
            const bool radio = std::string(target) == "h-away";
            for (const auto& s : states) {
                SCOPED_TRACE(std::string(s.state) + ", tap on " + target + (landscape ? " in landscape" : " in portrait"));
                Rest();
                ASSERT_TRUE(Reach(s.controls, s.tabs, [] { return true; }));
                Frames(30);
                ASSERT_EQ(CurrentState(), s.reached) << "the bar reads " << Names() << " with tabs " << TabLabels();
                const std::string before = Names();
                const auto facade = PVA::GUI::ControlFacade::Of(*Control(target));
                scene_.ForceUpdateCanvases();
                const auto at = VisibleSpot(facade->GetControlView()->Owner(), target);
                if (!InFront(at, target) && HitsAt(at).rfind("CanvasContext/GUIView/EditorOverlayMenu/Content/", 0) == 0) {
                    covered.push_back(std::string(s.state) + " " + target + (landscape ? " L" : " P"));
                    continue;
                }
                ASSERT_TRUE(InFront(at, target)) << "in front at the spot: " << HitsAt(at);
                Tap(at);
                Frames(30);
                EXPECT_EQ(PVA::Core::Controllers::EditorCachedObjects::GetCachedSelectedControl(), Control(target))
                    << "the editor works on the tapped control; the bar reads " << Names();
                EXPECT_EQ(facade->IsSelected, !radio) << "framed; the bar reads " << Names();
                if (s.keeps && !radio) {
                    EXPECT_EQ(CurrentState(), s.reached);
                    EXPECT_EQ(Names(), before);
                } else {
                    EXPECT_EQ(CurrentState(), EditorStateType::ControlProperties);
                    // "Radiobutton" is cut in the portrait bar.
                    const std::string kind = radio ? "Radiob" : "Button";
                    EXPECT_EQ(Title().substr(0, kind.size()), kind) << "the bar reads " << Names();
                    EXPECT_EQ(LitTabs(), "");
                    EXPECT_NE(ShownTab("Text"), nullptr) << "the tapped control's properties: " << TabLabels();
                }
            }
        }
    }
    EXPECT_EQ(covered, underPanels);
}

// A property of two attributes opens no panel, whichever attribute's panel was open before: the
// General property's one attribute (its Sign panel) was edited last on each road.
TEST_F(ReselectByTapTest, APropertyOpenedAfterAnotherAttributesPanelShowsNoneOfItsPanel)
{
    Attribute("h-lights", PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Sign, PVA::Core::Models::DynamicValue(std::int32_t{1}));
    const struct {
        const char* road;
        const char* leaveBy; // the control tapped to leave the Sign panel; none: the back key
    } roads[] = {
        {"back from the Sign panel to Lights' properties", nullptr},
        {"a tap on Away, then the resting editor and Lights again", "h-away"},
        {"a tap on Movie, then the resting editor and Lights again", "h-movie"},
    };
    for (const bool landscape : {false, true}) {
        Turn(landscape);
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.road) + (landscape ? " in landscape" : " in portrait"));
            Rest();
            ASSERT_TRUE(Reach({"h-lights"}, {"General"}, [this] { return Shown<PVA::GUI::DynamicUiPanel>() != nullptr; }));
            if (road.leaveBy == nullptr) {
                installer_->FireDeviceBackButtonClick();
                Frames(10);
                ASSERT_EQ(CurrentState(), EditorStateType::ControlProperties) << "the bar reads " << Names();
                ASSERT_TRUE(FramesUntil([this] { return ShownTab("Text") != nullptr; })) << TabLabels();
                SettleTabIcons();
                Tap(Centre(ShownTab("Text")->Owner()));
            } else {
                Tap(Centre(PVA::GUI::ControlFacade::Of(*Control(road.leaveBy))->GetControlView()->Owner()));
                Frames(30);
                Rest();
                ASSERT_TRUE(Reach({"h-lights"}, {"Text"}, [] { return true; }));
            }
            ASSERT_TRUE(FramesUntil([this] { return CurrentState() == EditorStateType::ControlPropertyAttributes; })) << Names();
            Frames(30);
            EXPECT_EQ(Names(), "Text / ");
            const auto* panel = Shown<PVA::GUI::DynamicUiPanel>();
            EXPECT_EQ(panel, nullptr) << "shown: " << (panel ? panel->Owner().Name() : "");
        }
    }
}

} // namespace

// An element's hint in the composed app on a phone's screen: a finger held on an element with a
// hint trigger, near each edge of the screen, shows the shipped hint file's text in the bubble over
// the dimmed screen, and a tap on the dimming closes both. (The pictures of the app's own elements'
// hints come from the process test of the hint roads.)
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "plugins/hints/HintDataDistributor.h"
#include "presentation/views/HintView.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/hints/HintManager.h"
#include "shell/hints/HintTrigger.h"
#include "toolkit/theme/ThemeRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>


namespace ElementHintRenderTest {
namespace {

using PVA::GUI::ThemeRules;

struct Place {
    const char* name;
    engine::Vector2 anchor; // where on the screen the element sits, as anchors
    engine::Vector2 offsetDp; // from there
};

void PrintTo(const Place& p, std::ostream* out) { *out << p.name; }

class ElementHintRenderTest : public pva_test::PhoneScreenAppTest, public ::testing::WithParamInterface<Place> {};

TEST_P(ElementHintRenderTest, AHeldElementShowsItsHintOverTheDimmedScreenAndATapOutsideClosesIt)
{
    const Place& place = GetParam();
    auto& hints = container_->Resolve<PVA::Core::Services::HintDataDistributor>();
    // The file is read on a worker and taken by the main thread on a frame.
    FramesUntil([&] { return hints.GetHint("ActionBar_Undo") != PVA::Core::Services::HintDataDistributor::UnknownElement; });
    const std::string text = hints.GetHint("ActionBar_Undo");
    ASSERT_NE(text, PVA::Core::Services::HintDataDistributor::UnknownElement) << "the shipped hint file is read";

    auto& layer = container_->Resolve<PVA::GUI::GUIView>().Owner();
    const float size = ThemeRules::Px(48);
    auto& element = PVA::GUI::GuiRect::Create(scene_, "Undo", layer, place.anchor, place.anchor, place.anchor,
                                              {ThemeRules::Px(place.offsetDp.x), ThemeRules::Px(place.offsetDp.y)}, {size, size});
    element.AddComponent<engine::Image>().SetColor({0.31f, 0.76f, 0.97f, 1});
    element.AddComponent<PVA::GUI::HintTrigger>().HitKey = "ActionBar_Undo";
    const auto corners = element.Transform().GetWorldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    scene_.PointerDown(0, centre);
    Frames(70); // over the trigger's hold time of one second
    scene_.PointerUp(0, centre);
    Frames(40); // the bubble's growth

    const auto* bubble = container_->Resolve<PVA::GUI::HintManager>().CurrentHint();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->Owner().ActiveInHierarchy());
    EXPECT_EQ(bubble->TextLabel->GetText(), text);
    EXPECT_TRUE(bubble->Owner().IsChildOf(layer));
    EXPECT_EQ(bubble->Owner().SiblingIndex(), layer.ChildCount() - 1) << "over every view of the GUI layer";
    const auto box = bubble->Owner().Transform().GetWorldCorners();
    const engine::Vector2 screen = scene_.ScreenSize();
    EXPECT_TRUE(box[0].x >= 0 && box[0].y >= 0 && box[2].x <= screen.x && box[2].y <= screen.y) << "inside the screen";
    EXPECT_GT(box[2].y - box[0].y, ThemeRules::Px(24)) << "the bubble holds its text";
    EXPECT_FALSE(centre.x > box[0].x && centre.x < box[2].x && centre.y > box[0].y && centre.y < box[2].y) << "the held element shows beside the bubble";

    // A tap far from the bubble lands on the dimming blocker.
    const engine::Vector2 outside{screen.x / 2, screen.y * 0.9f};
    scene_.PointerDown(0, outside);
    Frame();
    scene_.PointerUp(0, outside);
    Frames(60);
    EXPECT_FALSE(bubble->Owner().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Places, ElementHintRenderTest,
                         ::testing::Values(Place{"left", {0, 0.5f}, {24, 0}}, Place{"top-right", {1, 1}, {-28, -28}},
                                           Place{"bottom-left", {0, 0}, {28, 28}}, Place{"bottom-right", {1, 0}, {-28, 28}}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace ElementHintRenderTest

#endif

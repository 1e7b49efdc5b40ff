// Widget paging by swipe with its dots, and the slider's value tooltip.
#include "app/commands/NeighbourFakes.h"
#include "editor/EditorTestKit.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "toolkit/gui/UiLabel.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/SwipeGestureRecognizer.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/controls/kinds/SliderModel.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/tween/TweenManager.h"
#include "shell/GuiRect.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "toolkit/gui/drag/PaginatorCurtainHandler.h"
#include "engine/container/Container.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"
#include "shell/viewmode/LayoutPaginator.h"
#include "shell/viewmode/LayoutPaginatorView.h"
#include "shell/viewmode/SliderTooltipService.h"
#include "shell/viewmode/SliderTooltipView.h"

#include <gtest/gtest.h>

namespace ViewModeServicesTest {
namespace {

using Gesture = PVA::Core::Signals::GlobalInputEventGestureType;

// These two add nothing to their bases; what counts is their type. A SwipeLeft signal that carries
// a PanOnly must be ignored, while the same signal with a SwipeOnly pages.
class SwipeOnly final : public engine::SwipeGestureRecognizer {};
class PanOnly final : public engine::PanGestureRecognizer {};

// Runs the paginator against a fake network that records each widget request instead of answering
// it. Gestures and layout changes reach the paginator as global events, and pva_.layout stands for
// the layout now drawn.
class LayoutPaginatorTest : public ::testing::Test {
protected:
    LayoutPaginatorTest()
    {
        themeContainer_.Install(theme_);
        pva_.layout = layout_;
        // This uid is the part after the @ in the strings Requested returns.
        layout_->SetUid("L");
    }
    // Adds widgets w0, w1 and so on. The link is made in both directions, parent and child, and
    // the first widget becomes active once it exists. Call it once per test with a count of at
    // least one, since a second call would repeat the uids.
    void AddWidgets(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto widget = WidgetTest::NewWidget("w" + std::to_string(i), static_cast<float>(i));
            widget->SetParent(layout_);
            layout_->AddChild(widget);
        }
        layout_->SetActiveWidget(0);
    }
    // Sends the recognised gesture straight to the event, with no pointer input. The default
    // argument makes a fresh swipe recogniser for each call, and a test may pass null instead.
    void Swipe(Gesture type, std::shared_ptr<engine::GestureRecognizer> gesture = std::make_shared<SwipeOnly>())
    {
        PVA::Core::Signals::GlobalInputEvent::Invoke(PVA::Core::Signals::GlobalInputEventSignalData{type, std::move(gesture)});
    }
    // Gives the requests in the order they were made, as widget@layout, for example "w1@L".
    std::vector<std::string> Requested() const
    {
        std::vector<std::string> uids;
        for (const auto& [widget, layout] : network_.requests) {
            uids.push_back(widget + "@" + layout);
        }
        return uids;
    }

    PVA::GUI::ThemeSettingsInstallers theme_{std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"};
    engine::Container themeContainer_;
    engine::SceneHarness harness_;
    EditorTest::ActiveLayout pva_;
    NeighbourFakes::FakeNetwork network_;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout_ = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    // The view lives in the scene, so harness_ must be declared before it, and the paginator that
    // uses it after it.
    PVA::GUI::LayoutPaginatorView& view_ = PVA::GUI::LayoutPaginatorView::Build(harness_.GetScene(), harness_.RootCanvas(), 56);
    // Built with empty services: no screen helper, gesture host or system layout callback. The
    // pull handle test builds its own paginator for that reason.
    PVA::GUI::LayoutPaginator paginator_{view_, {}};
};

TEST_F(LayoutPaginatorTest, SwipesAskForTheNextOrPreviousVisibleWidgetWrappingRound)
{
    AddWidgets(3);
    paginator_.Enable(true);
    Swipe(Gesture::SwipeLeft);
    Swipe(Gesture::SwipeRight);
    // The fake network switches nothing, so the active widget is moved by hand. From w0, left asks
    // for w1 and right wraps to w2; from w2, left wraps to w0; from w0 again, right asks for w2.
    layout_->SetActiveWidget(2);
    Swipe(Gesture::SwipeLeft);
    layout_->SetActiveWidget(0);
    Swipe(Gesture::SwipeRight);
    EXPECT_EQ(Requested(), (std::vector<std::string>{"w1@L", "w2@L", "w0@L", "w2@L"}));
}

TEST_F(LayoutPaginatorTest, OtherGesturesOneWidgetAndTheDisabledPaginatorAskForNothing)
{
    AddWidgets(3);
    Swipe(Gesture::SwipeLeft);
    EXPECT_TRUE(Requested().empty()) << "not enabled";
    paginator_.Enable(true);
    for (const auto type : {Gesture::SwipeUp, Gesture::SwipeDown, Gesture::Pan, Gesture::TapUp}) {
        Swipe(type);
    }
    // The gesture type is right in both of these calls, but the recogniser is of the wrong kind in
    // one and null in the other.
    Swipe(Gesture::SwipeLeft, std::make_shared<PanOnly>());
    Swipe(Gesture::SwipeLeft, nullptr);
    EXPECT_TRUE(Requested().empty()) << "only horizontal swipes of a swipe recogniser count";
    paginator_.Enable(false);
    Swipe(Gesture::SwipeLeft);
    EXPECT_TRUE(Requested().empty());
    EXPECT_FALSE(view_.Owner().ActiveSelf()) << "the dots hide with the paginator";

    auto single = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("only");
    widget->SetParent(single);
    single->AddChild(widget);
    // The layout is swapped while the paginator is disabled, so enabling it again starts from the
    // layout with one widget.
    pva_.layout = single;
    paginator_.Enable(true);
    Swipe(Gesture::SwipeLeft);
    EXPECT_TRUE(Requested().empty()) << "one visible widget: nowhere to page";
}

// One screen pixel a GUI unit, origin at the screen centre.
class PixelScreen final : public PVA::GUI::IGuiScreenHelper {
public:
    engine::Vector2 ScreenToGuiAspect() const override { return {1, 1}; }
    // Takes the centre of a 1080 by 1920 screen as zero: pixel (640, 960) becomes (100, 0).
    engine::Vector2 ScreenPosToGui(engine::Vector2 p) const override { return p - engine::Vector2{540, 960}; }
    void NormalizeGuiContent(engine::RectTransform&, engine::Vector2) const override {}
};

// The pull handle is set up with the paginator's screen helper and gesture host, its label is
// emptied, and both its pull and its click ask for the system layout.
TEST_F(LayoutPaginatorTest, ThePullHandlesPullAndClickAskForTheSystemLayout)
{
    PVA::GUI::LayoutPaginatorView& view = PVA::GUI::LayoutPaginatorView::Build(harness_.GetScene(), harness_.RootCanvas(), 56);
    auto* puller = view.Puller.Get();
    ASSERT_NE(puller, nullptr);
    ASSERT_NE(puller->Label.Get(), nullptr);
    // Gives the label a text first, so that finding it empty later proves the paginator cleared
    // it.
    puller->Label->SetText("Pull");
    PixelScreen screen;
    engine::GestureHost gestures{harness_.GetScene()};
    engine::TweenManager tweens{harness_.GetScheduler()};
    // The factory holds a pointer to a local here, so it has to be cleared before the test
    // returns.
    PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens);
    int asked = 0;
    // The paginator is given the addresses of screen and gestures, so both are declared before it
    // and outlive it.
    PVA::GUI::LayoutPaginator paginator{view, {&screen, &gestures, [&asked] { ++asked; }}};
    EXPECT_EQ(puller->Label->GetText(), "");
    puller->OnClick.Invoke();
    EXPECT_EQ(asked, 1);

    // Pulled up by its distance: one swipe, one request.
    paginator.Enable(true);
    // Brings the layout up to date, as the grip point is worked out from the handle's world
    // corners.
    harness_.GetScene().ForceUpdateCanvases();
    puller->Activate(true);
    int begun = 0;
    auto begin = puller->OnBeginSwipe.Subscribe([&begun](PVA::GUI::PaginatorCurtainHandler::GestureType) { ++begun; });
    harness_.Step();
    const auto corners = puller->Owner().Transform().GetWorldCorners();
    // Corners 0 and 2 are opposite ones, so their average is the middle of the handle.
    const engine::Vector2 grip{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Twice the threshold takes the pull clearly past the distance that triggers it.
    harness_.DragAndHold(grip, grip + engine::Vector2{0, 2 * puller->DistanceThreshold}, 30);
    for (int frame = 0; frame < 30; ++frame) {
        harness_.Step();
    }
    EXPECT_EQ(begun, 1);
    // One request from the click and one from the pull; the extra frames after the drag have added
    // no further one.
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(Requested().empty()) << "the handle pages no widget";
    PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr);
}

TEST_F(LayoutPaginatorTest, TheDotsFollowTheActiveWidget)
{
    AddWidgets(3);
    paginator_.Enable(true);
    EXPECT_EQ(view_.DotCount(), 3);
    const auto litColour = PVA::GUI::ThemeRules::GlobalColor(PVA::GUI::UiComponentType::Icon, PVA::GUI::InteractableComponentStateType::Active);
    // Returns the indices of the dots painted in the theme's active icon colour. Comparing the
    // whole list also catches a second lit dot or none at all.
    const auto lit = [this, litColour] {
        std::vector<int> lit;
        const auto dots = view_.DotContainer.Get()->Children();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            if (dots[i]->GetComponent<engine::SvgImage>()->GetColor() == litColour) {
                lit.push_back(static_cast<int>(i));
            }
        }
        return lit;
    };
    EXPECT_EQ(lit(), std::vector<int>{0});
    layout_->SetActiveWidget(2);
    // The event is sent after the model has changed, so the event data and the layout agree on w2
    // when the paginator hears of it.
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke(PVA::Core::LayoutActiveWidgetChangedEventData("w2", "w0", layout_, layout_->GetActiveWidget()));
    EXPECT_EQ(lit(), std::vector<int>{2});
}

// The handle and the dots show in view mode only while a layout is drawn: the screens before one
// (the connection screen) show neither.
TEST_F(LayoutPaginatorTest, TheHandleShowsOnlyOverADrawnLayout)
{
    AddWidgets(2);
    pva_.layout = nullptr;
    paginator_.Enable(true);
    EXPECT_FALSE(view_.Owner().ActiveSelf()) << "view mode with no layout drawn";
    pva_.layout = layout_;
    // The event is sent with empty data; the layout to show is the one just put into pva_.
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_TRUE(view_.Owner().ActiveSelf()) << "a layout has been drawn";
    EXPECT_EQ(view_.DotCount(), 2);
    paginator_.Enable(false);
    // The layout is still set here, so being disabled is the one thing that keeps the dots hidden.
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_FALSE(view_.Owner().ActiveSelf()) << "view mode left: a later layout does not show it";
}

class SliderTooltipServiceTest : public ::testing::Test {
protected:
    // At density 2 the expected offset of 8 pixels stands for 4 density units.
    SliderTooltipServiceTest() { PVA::Core::AndroidMetrics::SetDensity(2); }
    ~SliderTooltipServiceTest() override { PVA::Core::AndroidMetrics::Reset(); }

    // Places a slider in the given column of the panel, counted from 1. Callers dereference the
    // returned temporary, which is sure to keep the slider alive just until the end of that
    // statement.
    std::shared_ptr<PVA::Core::Models::SliderModel> SliderAt(float column)
    {
        auto slider = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::SliderModel>();
        slider->SetParent(panel_);
        slider->Position().SetValue({column, 1});
        return slider;
    }

    engine::SceneHarness harness_;
    engine::SceneObject& thumb_ = PVA::GUI::GuiRect::Create(harness_.GetScene(), "Thumb", harness_.RootCanvas(), {0.5F, 0.5F}, {0.5F, 0.5F},
                                                            {0.5F, 0.5F}, {0, 0}, {40, 40});
    // The cell size is set before any slider refers to the panel: column 4 then has three cells of
    // 100 to its left, column 1 has none.
    std::shared_ptr<PVA::Core::Models::ControlModel> panel_ = [] {
        auto panel = ModelTest::NewControl("p");
        panel->CellSize().SetValue(100);
        return panel;
    }();
    PVA::GUI::SliderTooltipService service_{harness_.GetScene()};
};

TEST_F(SliderTooltipServiceTest, TooltipsSitBesideTheThumbOnTheSideWithRoom)
{
    using PVA::Core::Models::Orientation;
    using Direction = PVA::GUI::SliderTooltipDirection;
    ASSERT_TRUE(service_.Rent(thumb_, *SliderAt(1), Orientation::Vertical));
    auto* first = service_.ViewOf(Orientation::Vertical);
    EXPECT_EQ(first->Direction, Direction::Right) << "no room left of a slider in the first column";
    EXPECT_EQ(first->Owner().Parent(), &thumb_);
    EXPECT_FLOAT_EQ(first->RectTransform().AnchoredPosition().x, 8);
    service_.Return(Orientation::Vertical);
    // The view can still be read after its return: it is switched off and taken from the thumb,
    // not destroyed.
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->Owner().Parent(), nullptr);

    // The side is chosen anew on each rent, so column 4 now gives the left side and the offset
    // changes sign.
    ASSERT_TRUE(service_.Rent(thumb_, *SliderAt(4), Orientation::Vertical));
    EXPECT_EQ(service_.ViewOf(Orientation::Vertical)->Direction, Direction::Left);
    EXPECT_FLOAT_EQ(service_.ViewOf(Orientation::Vertical)->RectTransform().AnchoredPosition().x, -8);

    // The vertical tooltip is still out at this point; each orientation has its own view, and both
    // can be rented together.
    ASSERT_TRUE(service_.Rent(thumb_, *SliderAt(1), Orientation::Horizontal));
    auto* horizontal = service_.ViewOf(Orientation::Horizontal);
    EXPECT_EQ(horizontal->RectTransform().AnchoredPosition(), (engine::Vector2{0, 8})) << "4 density units above the thumb";
    service_.UpdateLabelValue(Orientation::Horizontal, "42");
    EXPECT_EQ(horizontal->_label.Get()->GetText(), "42");
    EXPECT_TRUE(horizontal->Owner().ActiveInHierarchy());

    // Destroys the view behind the service's back. The horizontal pointer dangles from here on, so
    // the checks below ask the service for the view again.
    harness_.GetScene().DestroyImmediate(horizontal->Owner());
    ASSERT_TRUE(service_.Rent(thumb_, *SliderAt(1), Orientation::Horizontal)) << "a destroyed tooltip is built again";
    EXPECT_NE(service_.ViewOf(Orientation::Horizontal), nullptr);
}

} // namespace
} // namespace ViewModeServicesTest

/*
 * Renders a fixture layout into a scene and checks the resulting control views: their tree, their
 * cells, and which facades and views survive a second render. A layout's controls get facades,
 * facades are bound to views, and the views come from a pool they return to when a facade is
 * disposed. Most tests therefore render once, remember pointers or counts, change one condition
 * such as orientation, pinning or visibility, and compare afterwards. The harness holds the scene,
 * pool, renderer and the settings the tests switch. Such settings must be changed before the
 * render they are meant to affect.
 */
#include "presentation/PresentationHarness.h"

#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneJson.h"
#include "model/contracts/IWidget.h"
#include "presentation/controlviews/ButtonView.h"
#include "presentation/controlviews/CheckboxView.h"
#include "engine/scene/Canvas.h"
#include "presentation/rendering/WidgetCarouselService.h"
#include "engine/scene/tween/TweenManager.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <fstream>
#include <array>
#include <map>
#include <set>

namespace PresentationTest {
namespace {

using Json = nlohmann::json;
constexpr const char* Fixture = "presentation-layout.json";

// The control views under an object, as a tree: name, active flags, rect and position, numbers
// to two decimals. The views' own parts (background, border, scroll content) are left out.
Json ControlTree(const engine::SceneObject& object)
{
    const Json full = engine::SceneJson::Dump(object);
    // Returns a rounded copy of any JSON value, going down into objects and arrays. Integers,
    // strings and flags pass unchanged, and 178.333 becomes 178.33, so tiny float differences
    // don't break the golden comparison.
    std::function<Json(const Json&)> round = [&](const Json& node) -> Json {
        if (node.is_number_float()) {
            return std::round(node.get<double>() * 100) / 100;
        }
        if (node.is_object() || node.is_array()) {
            Json out = node;
            for (auto& [key, value] : out.items()) {
                value = round(value);
            }
            return out;
        }
        return node;
    };
    // Copies the control views under a node into the given array. Control views are recognised by
    // the underscore in their name, as in Button_h-lights.
    std::function<void(const Json&, Json&)> collect = [&](const Json& node, Json& into) {
        for (const Json& child : node.at("children")) {
            const std::string name = child.at("name");
            if (name.find('_') != std::string::npos) {
                Json kept = round(child);
                // The copied children still include the view's own parts, so the list is emptied
                // and filled again by the recursion.
                kept["children"] = Json::array();
                collect(child, kept["children"]);
                into.push_back(kept);
            } else {
                // A part is left out but its children are still searched, so a control inside a
                // scroll content moves up to its nearest kept ancestor.
                collect(child, into);
            }
        }
    };
    Json root = round(full);
    root["children"] = Json::array();
    // The walk starts from the unrounded dump, as collect rounds each child it keeps.
    collect(full, root["children"]);
    return root;
}

// Counts from the scene's roots, so views lying in the pool are meant to be part of the total.
// Equal totals before and after a render show that the render took its views from the pool.
int CountViews(const engine::Scene& scene)
{
    int count = 0;
    for (engine::SceneObject* root : scene.Roots()) {
        count += static_cast<int>(root->GetComponentsInChildren<PVA::GUI::ControlView>(true).size());
    }
    return count;
}

// A control view's expected rect: size and centre in screen pixels, from the bottom left.
struct CellCase {
    const char* name;
    engine::Vector2 size;
    engine::Vector2 centre;
};

// Checks each named view's size and centre to within half a pixel.
void ExpectInCells(const PresentationHarness& harness, std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases) {
        engine::SceneObject* object = harness.Find(c.name);
        // A fatal assertion in a helper leaves the helper only: the remaining cases are skipped,
        // but the calling test goes on.
        ASSERT_NE(object, nullptr) << c.name;
        EXPECT_TRUE(object->ActiveInHierarchy()) << c.name;
        const auto corners = object->Transform().GetWorldCorners();
        // The midpoint of the diagonal from bottom left to top right.
        const engine::Vector2 centre = (corners[0] + corners[2]) / 2;
        EXPECT_NEAR(corners[2].x - corners[0].x, c.size.x, 0.5F) << c.name;
        EXPECT_NEAR(corners[2].y - corners[0].y, c.size.y, 0.5F) << c.name;
        EXPECT_NEAR(centre.x, c.centre.x, 0.5F) << c.name;
        EXPECT_NEAR(centre.y, c.centre.y, 0.5F) << c.name;
    }
}

class LayoutRenderTest : public ::testing::Test {
protected:
    // The fixture drawn with its first widget pinned and on screen.
    std::shared_ptr<IWidget> RenderWithPinnedHome()
    {
        auto layout = harness.Load(Fixture);
        const auto pinned = std::dynamic_pointer_cast<IWidget>(layout->FindChildByUID("w-home"));
        // The pin has to be there before the render; the active widget is chosen after it, when
        // the layout has been drawn.
        pinned->PinnedLayoutUid()->SetValue("p1l2a3y4");
        harness.Render(layout);
        layout->SetActiveWidget(pinned);
        return pinned;
    }

    PresentationHarness harness;
    // Uses the harness's scheduler, so it must be declared after the harness. Tweens advance when
    // the scene is stepped.
    engine::TweenManager tweens{harness.scene.GetScheduler()};
};

TEST_F(LayoutRenderTest, AWidgetIsDrawnAsTheGoldenControlTree)
{
    auto layout = harness.Load(Fixture);
    harness.Render(layout);
    // The object's name carries the widget's uid and ends in an empty order, trailing space
    // included.
    engine::SceneObject* widget = harness.Find("Widget_Id - w-home, Order - ");
    ASSERT_NE(widget, nullptr);
    const Json tree = ControlTree(*widget);

    const std::string path = std::string(PVA_SOURCE_DIR) + "/tests/fixtures/presentation-widget.golden.json";
    // With the variable set, the golden file is rewritten from the present tree and then compared
    // with itself, so such a run proves nothing. Look at the file's changes before keeping them.
    if (std::getenv("PVA_UPDATE_GOLDEN")) {
        std::ofstream(path) << tree.dump(2) << "\n";
    }
    std::ifstream file(path);
    // A missing golden file fails the test with the command that creates it.
    ASSERT_TRUE(file.good()) << "run with PVA_UPDATE_GOLDEN=1 to write " << path;
    EXPECT_EQ(tree, Json::parse(file)) << tree.dump(2);
}

TEST_F(LayoutRenderTest, EachControlStandsInTheCellsOfItsGrid)
{
    auto layout = harness.Load(Fixture);
    harness.Render(layout);
    // Portrait 1080 x 1920 less 10 each way: 6 x 10 cells of min(1070 / 6, 1910 / 10) = 178.33.
    const auto main = layout->FindChildByUID("h-main");
    ASSERT_FLOAT_EQ(std::static_pointer_cast<ControlModel>(main)->CellSize().Value(), 178.33F);
    const float cs = 178.33F;
    // The grid is centred on (540, 960) and its top edge lies five cells above that. The lights
    // button is 3 wide and 2 high below the one-row title, so its centre is 1.5 cells left of the
    // middle and 1 + 1 = 2 cells below the top: about (272.5, 1495).
    ExpectInCells(harness, {
        {"MainPanel_h-main", {6 * cs, 10 * cs}, {540, 960}},
        {"Label_h-title", {6 * cs, cs}, {540, 960 + 5 * cs - cs / 2}},
        {"Button_h-lights", {3 * cs, 2 * cs}, {540 - 1.5F * cs, 960 + 5 * cs - 2 * cs}},
        {"Button_h-music", {3 * cs, 2 * cs}, {540 + 1.5F * cs, 960 + 5 * cs - 2 * cs}},
        {"Panel_h-scenes", {6 * cs, 3 * cs}, {540, 960 + 5 * cs - 4.5F * cs}},
        {"Button_h-movie", {3 * cs, 3 * cs}, {540 - 1.5F * cs, 960 + 5 * cs - 4.5F * cs}},
        {"Slider_h-volume", {6 * cs, cs}, {540, 960 + 5 * cs - 6.5F * cs}},
        {"ProgressBar_h-level", {6 * cs, cs}, {540, 960 - 5 * cs + cs / 2}},
    });
}

TEST_F(LayoutRenderTest, HiddenControlsGetNoFacadeAndNoView)
{
    auto layout = harness.Load(Fixture);
    harness.Render(layout);
    const auto secret = std::static_pointer_cast<ControlModel>(layout->FindChildByUID("h-secret"));
    // Hidden means not built at all, as opposed to built and inactive: neither a facade nor an
    // object exists.
    EXPECT_EQ(secret->Facade(), nullptr);
    EXPECT_EQ(harness.Find("Button_h-secret"), nullptr);
    const auto movie = std::static_pointer_cast<ControlModel>(layout->FindChildByUID("h-movie"));
    ASSERT_NE(movie->Facade(), nullptr);
    // The neighbour in the same panel shows that the panel itself was built and that facades are
    // nested as the controls are.
    EXPECT_EQ(PVA::GUI::ControlFacade::Of(*movie)->Parent(), PVA::GUI::ControlFacade::Of(*std::static_pointer_cast<ControlModel>(layout->FindChildByUID("h-scenes"))));
}

TEST_F(LayoutRenderTest, WidgetsStandOneScreenWidthApartWithTheActiveOneOnScreen)
{
    auto layout = harness.Load(Fixture);
    // Created before the render. SlideTo below works on the layout this renderer has drawn.
    PVA::GUI::WidgetCarouselService carousel(harness.renderer, harness.screenHelper, tweens, {});
    harness.Render(layout);
    layout->SetActiveWidget(1);
    // With widget 1 active, widget i stands at (i - 1) * 1080.
    const float xs[] = {-1080, 0, 1080};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(layout->Children()[static_cast<std::size_t>(i)]->Facade()->GetRectTransform()->AnchoredPosition().x, xs[i]);
    }
    // A request slides every widget so the requested one ends on screen.
    carousel.SlideTo(layout->Children()[2]->Uid());
    // Enough frames for the slide to finish; the positions are compared with their final values.
    harness.scene.Step(10);
    EXPECT_FLOAT_EQ(layout->Children()[2]->Facade()->GetRectTransform()->AnchoredPosition().x, 0);
    // Going from widget 1 to widget 2 moves all of them by one more screen: -1080 - 1080 = -2160.
    EXPECT_FLOAT_EQ(layout->Children()[0]->Facade()->GetRectTransform()->AnchoredPosition().x, -2160);
}

TEST_F(LayoutRenderTest, ARerenderReusesEveryViewOfThePoolAndRaisesLayoutActiveEachTime)
{
    int active = 0;
    // The token is kept in a variable so that the subscription lasts through all three renders.
    auto token = PVA::Core::Signals::LayoutActiveEvent::SubscribeToken([&](const auto&) { ++active; });
    auto first = harness.Load(Fixture);
    harness.Render(first);
    const int views = CountViews(harness.scene.GetScene());
    // Holds bare addresses, used for comparison and never dereferenced.
    std::set<const PVA::GUI::ControlView*> before;
    first->ChildControls_Iterate([&](const auto& control) {
        // Controls without a facade, such as the hidden button, have no view to remember.
        if (const auto facade = PVA::GUI::ControlFacade::Of(*control)) {
            before.insert(facade->GetControlView());
        }
    });
    harness.Render(first);
    EXPECT_EQ(active, 2) << "the same layout again only raises the event";

    auto second = harness.Load(Fixture);
    harness.Render(second);
    EXPECT_EQ(active, 3);
    // Accepts each way the old layout can have been let go. The check for no children must come
    // before front(), which is undefined on an empty list.
    EXPECT_TRUE(first->IsDisposed() || first->Children().empty() || first->Children().front()->IsDisposed());
    EXPECT_EQ(CountViews(harness.scene.GetScene()), views) << "no view was made anew, the radio button's included";
    second->ChildControls_Iterate([&](const auto& control) {
        if (const auto facade = PVA::GUI::ControlFacade::Of(*control)) {
            // Equal counts alone would not tell which views are in use, so each view of the new
            // layout must be one of those seen before.
            EXPECT_TRUE(before.contains(facade->GetControlView())) << control->Uid();
        }
    });
    EXPECT_EQ(harness.pool.QueuedCount(ControlType::Checkbox), 0u) << "checkbox and radio views are both in use";
}

TEST_F(LayoutRenderTest, ARerenderDisposesEveryWidgetOfTheOldLayoutWithAllItsFacades)
{
    auto first = harness.Load(Fixture);
    harness.Render(first);
    // A copy of the list, whose shared pointers keep the widgets alive so they can be questioned
    // after the old layout is gone.
    const std::vector<std::shared_ptr<IWidget>> widgets = first->Children();
    // Weak, so the test itself doesn't keep a facade alive that the renderer has let go.
    std::vector<std::weak_ptr<PVA::GUI::EntityFacade>> facades;
    for (const auto& widget : widgets) {
        facades.emplace_back(widget->Facade());
    }
    std::vector<std::shared_ptr<ControlModel>> controls;
    first->ChildControls_Iterate([&](const std::shared_ptr<ControlModel>& control) {
        controls.push_back(control);
        if (const auto facade = PVA::GUI::ControlFacade::Of(*control)) {
            facades.emplace_back(facade);
        }
    });
    ASSERT_EQ(widgets.size(), 3u);
    // Guards against an empty comparison: the loops below would pass if hardly any facades had
    // been collected. The number can't equal that of the controls, as hidden ones have none.
    ASSERT_GT(facades.size(), controls.size() / 2);

    harness.Render(harness.Load(Fixture));

    for (const auto& widget : widgets) {
        EXPECT_TRUE(widget->IsDisposed()) << widget->Uid();
    }
    for (const auto& control : controls) {
        EXPECT_TRUE(control->IsDisposed()) << control->Uid();
    }
    for (const auto& weak : facades) {
        const auto facade = weak.lock();
        // A facade may be destroyed or merely disposed. The message is evaluated only on failure,
        // and then the pointer is not null.
        EXPECT_TRUE(!facade || facade->IsDisposed()) << facade->Model()->Uid();
    }
}

TEST_F(LayoutRenderTest, APinnedActiveWidgetIsKeptWhenTheOrientationIsUnchanged)
{
    // The received layout's first widget with controls is the one on screen.
    auto first = harness.Load("presentation-layout.json");
    const auto keptWidget = std::dynamic_pointer_cast<IWidget>(first->FindChildByUID("w-home"));
    // Pinned before the render, since only a pinned widget is a candidate for being kept.
    keptWidget->PinnedLayoutUid()->SetValue("p1l2a3y4");
    harness.Render(first);
    first->SetActiveWidget(keptWidget);
    // Holding the facade keeps its address from being reused, so the equality check further down
    // can't succeed by chance.
    const auto keptFacade = keptWidget->Facade();
    const auto* lights = harness.ViewOf("Button_h-lights");
    ASSERT_NE(lights, nullptr);

    // The recorded orientation now equals the current one, the condition under which the widget
    // may be kept.
    harness.recorded = ApplicationOrientation::P;
    auto second = harness.Load("presentation-layout.json");
    // Fetched before the render, because afterwards the same uid finds the kept widget in this
    // layout.
    const auto received = std::dynamic_pointer_cast<IWidget>(second->FindChildByUID("w-home"));
    harness.Render(second);
    EXPECT_EQ(second->FindChildByUID("w-home"), keptWidget) << "the kept widget replaces the received copy";
    EXPECT_TRUE(received->IsDisposed());
    EXPECT_EQ(keptWidget->Facade(), keptFacade);
    EXPECT_FALSE(keptFacade->IsDisposed());
    EXPECT_EQ(harness.ViewOf("Button_h-lights"), lights) << "its views stay where they are";
    // The facade is the old one but hangs under the new layout's facade, so it doesn't go down
    // with the old layout.
    EXPECT_EQ(keptFacade->Parent(), harness.renderer.ActiveLayoutFacade());

    // After an orientation switch every widget is built again.
    harness.current = ApplicationOrientation::L;
    // The current orientation is L by now while the recorded one is still P, so the pin no longer
    // saves the widget.
    auto third = harness.Load("presentation-layout.json");
    harness.Render(third);
    EXPECT_TRUE(keptFacade->IsDisposed());
    EXPECT_NE(third->FindChildByUID("w-home"), keptWidget);
}

TEST_F(LayoutRenderTest, AnOrientationChangeRendersForTheNewScreen)
{
    // A harness of its own with a landscape screen; the fixture's portrait one is not used here.
    PresentationHarness landscape({1920, 1080});
    auto layout = landscape.Load(Fixture);
    landscape.Render(layout);
    // 1910 x 1070 with 6 x 10 cells: min(318.33, 107) = 107.
    const auto main = std::static_pointer_cast<ControlModel>(layout->FindChildByUID("h-main"));
    // The height is what limits the cells here: ten rows of 107 fill the 1070 pixels exactly, as
    // the panel's height below confirms.
    EXPECT_FLOAT_EQ(main->CellSize().Value(), 107);
    const auto corners = landscape.Find("MainPanel_h-main")->Transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 1070, 0.5F);
}

// The control views of a widget's controls, with their world rects.
std::map<const PVA::GUI::ControlView*, std::array<engine::Vector2, 4>> ViewsOf(const IWidget& widget)
{
    // Keyed by the view's address, so comparing two such maps checks at once that the views are
    // the same and that their corners are.
    std::map<const PVA::GUI::ControlView*, std::array<engine::Vector2, 4>> views;
    for (const auto& control : widget.GetAllControls()) {
        if (const auto facade = PVA::GUI::ControlFacade::Of(*control)) {
            const PVA::GUI::ControlView* view = facade->GetControlView();
            views[view] = view->Owner().Transform().GetWorldCorners();
        }
    }
    return views;
}

TEST_F(LayoutRenderTest, EveryViewOfAPinnedWidgetSurvivesARerenderOfTheSameLayoutInPlace)
{
    const auto pinned = RenderWithPinnedHome();
    const auto before = ViewsOf(*pinned);
    // An empty or nearly empty map would make the comparison below pass without showing anything.
    ASSERT_GE(before.size(), 10u);
    const int views = CountViews(harness.scene.GetScene());

    harness.recorded = ApplicationOrientation::P;
    auto second = harness.Load(Fixture);
    harness.Render(second);
    // A few frames more, so that a view moved only in a later frame would be noticed.
    harness.scene.Step(3);
    EXPECT_EQ(ViewsOf(*pinned), before) << "the same views, each in the same place";
    for (const auto& [view, corners] : before) {
        EXPECT_TRUE(view->Owner().ActiveInHierarchy()) << view->Owner().Name();
        // The controls must still lead to the pinned widget and not to the received copy it
        // replaced.
        EXPECT_EQ(view->FacadeReference()->Control()->GetParentWidget(), pinned) << view->Owner().Name();
    }
    // The other widgets were built again from the pool, so no view was made.
    const auto media = std::dynamic_pointer_cast<IWidget>(second->FindChildByUID("w-media"));
    ASSERT_NE(media, nullptr);
    EXPECT_FALSE(ViewsOf(*media).empty());
    // Views of the kept widget never went to the pool, so the total stays equal only if the
    // others' views were taken from it again.
    EXPECT_EQ(CountViews(harness.scene.GetScene()), views);
}

TEST_F(LayoutRenderTest, ALayoutReceivedAfterTurningTheScreenIsDrawnForTheNewGeometry)
{
    const auto pinned = RenderWithPinnedHome();
    const auto portraitFacade = pinned->Facade();
    const int views = CountViews(harness.scene.GetScene());

    // The device turns: the screen is landscape now, the last drawn layout was portrait.
    harness.scene.GetScene().SetScreenSize({1920, 1080});
    // One frame lets the scene take in the new screen size before the layout is drawn for it.
    harness.scene.Step();
    // Recorded and current orientation differ, which rules out keeping any widget of the portrait
    // draw.
    harness.recorded = ApplicationOrientation::P;
    harness.current = ApplicationOrientation::L;
    auto second = harness.Load(Fixture);
    harness.Render(second);

    EXPECT_TRUE(portraitFacade->IsDisposed()) << "even the pinned widget is built again";
    // 1910 x 1070 with 6 x 10 cells: min(318.33, 107) = 107, the panel centred on the screen.
    const auto main = std::static_pointer_cast<ControlModel>(second->FindChildByUID("h-main"));
    EXPECT_FLOAT_EQ(main->CellSize().Value(), 107);
    const float cs = 107;
    // Centred on (960, 540) now, with the same offsets in smaller cells: the lights button's
    // centre is at 960 - 160.5 = 799.5 and 540 + 535 - 214 = 861.
    ExpectInCells(harness, {
        {"MainPanel_h-main", {6 * cs, 10 * cs}, {960, 540}},
        {"Button_h-lights", {3 * cs, 2 * cs}, {960 - 1.5F * cs, 540 + 5 * cs - 2 * cs}},
        {"ProgressBar_h-level", {6 * cs, cs}, {960, 540 - 5 * cs + cs / 2}},
    });
    EXPECT_EQ(CountViews(harness.scene.GetScene()), views) << "the views of the portrait draw are reused";
}

TEST_F(LayoutRenderTest, TapsReachTheBoundFacadeOnlyAndNotAfterItsViewWasRebound)
{
    auto first = harness.Load(Fixture);
    harness.Render(first);
    auto* view = harness.ViewOf("Button_h-lights");
    ASSERT_NE(view, nullptr);
    int firstClicks = 0;
    // The subscription belongs to the view's click command, which is bound to one facade at a
    // time.
    auto firstToken = view->Command(PVA::GUI::ControlView::Pointer::Click).Subscribe([&](engine::PointerEventData*) { ++firstClicks; });
    const float cs = 178.33F;
    // The centre of the lights button: five cells up to the grid's top, two down again.
    const engine::Vector2 lights{540 - 1.5F * cs, 960 + 3 * cs};
    harness.scene.Tap(lights);
    EXPECT_EQ(firstClicks, 1);

    auto second = harness.Load(Fixture);
    harness.Render(second);
    // Looked up again after the second render, as the name may now belong to another pooled view.
    auto* again = harness.ViewOf("Button_h-lights");
    int secondClicks = 0;
    auto secondToken = again->Command(PVA::GUI::ControlView::Pointer::Click).Subscribe([&](engine::PointerEventData*) { ++secondClicks; });
    harness.scene.Tap(lights);
    EXPECT_EQ(secondClicks, 1);
    // The first token is still held here, so the silence comes from the rebinding and not from an
    // ended subscription.
    EXPECT_EQ(firstClicks, 1) << "the first facade's subscribers hear nothing after the view was rebound";
    EXPECT_EQ(again->FacadeReference()->Control()->Uid(), "h-lights");
}

TEST_F(LayoutRenderTest, SettingAControlInvisibleDisposesItsFacadeAndPoolsItsView)
{
    auto layout = harness.Load(Fixture);
    harness.Render(layout);
    const auto music = std::static_pointer_cast<ControlModel>(layout->FindChildByUID("h-music"));
    // Taken while the facade exists. Afterwards the control no longer leads to its view, but the
    // view lives on in the pool and can still be read.
    auto* view = PVA::GUI::ControlFacade::Of(*music)->GetControlView();
    music->SetVisibility(false);
    EXPECT_EQ(music->Facade(), nullptr);
    EXPECT_EQ(&view->Owner().Transform().Owner(), &view->Owner());
    EXPECT_EQ(view->Owner().Parent(), harness.poolBase);
    // The view must let go of its facade, or a pooled view would still refer to a disposed one.
    EXPECT_EQ(view->FacadeReference(), nullptr);
    // Exactly one: no button view was waiting before, and this one was put back once.
    EXPECT_EQ(harness.pool.QueuedCount(ControlType::Button), 1u);
}

TEST_F(LayoutRenderTest, ADisabledWidgetIsBlockedAndATapOnTheBlockAsksForTheHint)
{
    auto layout = harness.Load(Fixture);
    const auto home = layout->Children()[0];
    // The attribute is added before the render, so the widget is drawn disabled from the start.
    WidgetTest::AddAttribute(std::static_pointer_cast<WidgetModel>(home), PropertyType::General, AttributeType::Enabled, false);
    harness.Render(layout);
    auto* view = dynamic_cast<PVA::GUI::WidgetView*>(home->Facade()->View());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Block->ActiveSelf());
    // Down and up make one tap and raise the hint. The next up has no press before it, and the
    // last press is dragged before its release, so the count stays at 1.
    home->Facade()->OnBlockInputDown();
    home->Facade()->OnBlockInputUp();
    home->Facade()->OnBlockInputUp();
    home->Facade()->OnBlockInputDown();
    home->Facade()->OnBlockInputDrag();
    home->Facade()->OnBlockInputUp();
    EXPECT_EQ(harness.disabledHints, 1) << "one tap; a dragged press and a second release raise nothing";
}

} // namespace
} // namespace PresentationTest

namespace PresentationTest {
namespace {

TEST_F(LayoutRenderTest, ALayoutOnAMissingBaseIsLoggedAndChangesNothing)
{
    int active = 0;
    auto token = PVA::Core::Signals::LayoutActiveEvent::SubscribeToken([&](const auto&) { ++active; });
    auto layout = harness.Load(Fixture);
    // Two forms of a missing base are tried: a null pointer here, and below the address of an
    // object the scene has already destroyed.
    harness.renderer.Render(layout, nullptr);
    auto& gone = harness.scene.GetScene().CreateObject("gone");
    harness.scene.GetScene().Destroy(gone);
    harness.renderer.Render(layout, &gone);
    // The event must stay out as well, since its listeners would take the layout for drawn.
    EXPECT_EQ(active, 0);
    EXPECT_EQ(harness.renderer.ActiveLayoutFacade(), nullptr);
    // One line for each of the two refused renders, and no others.
    EXPECT_EQ(harness.logger.errors, (std::vector<std::string>(2, "Can't render layout on null(disposed) transform!")));
}

TEST_F(LayoutRenderTest, ALayoutAndAWidgetWithoutUidTakeTheirViewsInstanceIds)
{
    auto layout = harness.Load(Fixture);
    // Cleared after loading and before the render, which is where the id is filled in.
    layout->SetUid("");
    harness.Render(layout);
    const auto* view = harness.renderer.ActiveLayoutFacade()->View();
    // The view exists only once the layout is rendered, so its instance id can be read from the
    // active facade and not earlier.
    EXPECT_EQ(layout->Uid(), view->GetInstanceID());
    EXPECT_FALSE(layout->Uid().empty());
}

TEST_F(LayoutRenderTest, HidingAWidgetFacadeKeepsItsObjectOnScreenAndTheBlockFollowsTheModeAtCreation)
{
    // Set before the render, since the block takes its sorting layer when the widget's view is
    // created.
    harness.mode = AppModeType::Editor;
    auto layout = harness.Load(Fixture);
    harness.Render(layout);
    const auto& facade = layout->Children()[0]->Facade();
    auto* view = dynamic_cast<PVA::GUI::WidgetView*>(facade->View());
    facade->Show();
    facade->Hide();
    // Two separate states: the facade counts as hidden while the object it stands for remains
    // active in the scene.
    EXPECT_FALSE(facade->IsVisible());
    EXPECT_TRUE(view->IsActive()) << "the widget's object stays active";
    EXPECT_EQ(view->Block->GetComponent<engine::Canvas>()->SortingLayerName(), "Editor");
    // Only the mode changes here, with no new render, so the block has to keep the layer it was
    // given.
    harness.mode = AppModeType::View;
    EXPECT_EQ(view->Block->GetComponent<engine::Canvas>()->SortingLayerName(), "Editor") << "fixed at creation";
}

TEST_F(LayoutRenderTest, ACloneableMasterWaitingForItsDataIsHiddenInViewModeOnly)
{
    bool initialized = false;
    // Answers from the local flag, which stays false throughout; the outcome below therefore
    // depends on the mode alone. It is installed before the factory is built from these services.
    harness.services.isDynamicControlInitialized = [&](const ControlModel&) { return initialized; };
    // The test builds its own chain, each part made from the one before: the factory makes views,
    // the pool hands them out and the facade factory binds them to controls. They must be declared
    // in this order.
    PVA::GUI::ControlViewPool::CustomFactory factory{harness.scene.GetScene(), harness.templates, harness.services};
    PVA::GUI::ControlViewPool pool{factory, *harness.poolBase};
    PVA::GUI::ControlFacadeFactory facades{pool};
    auto master = WidgetTest::NewTyped("master", ControlType::Button);
    master->SetCloneable(true);
    auto shown = facades.SetFacadeToControl(master, nullptr);
    EXPECT_FALSE(shown->IsVisible()) << "view mode, no data yet";
    // The control gets a second facade below, so the first is disposed beforehand and gives its
    // view back.
    shown->Dispose();
    harness.mode = AppModeType::Editor;
    auto edited = facades.SetFacadeToControl(master, nullptr);
    // In the editor the master has to stay reachable even though its data never arrived.
    EXPECT_TRUE(edited->IsVisible());
    edited->Dispose();
}

} // namespace
} // namespace PresentationTest

/*
 * Pins down how a control model changes its grid state and who hears of it. A change can show up
 * in three places, the reactive property, the signal bus and the dirty flag, and the tests check
 * which of them react and in what order. Tests that read the dirty flag call BeginEdit first. The
 * later tests cover plain queries on the model: bounds in cell units, sizes in screen units, and
 * whether a control draws a grid.
 */
#include "../ModelTestKit.h"

#include "model/events/ControlEvents.h"
#include "model/ObjectDisposedException.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "presentation/grid/ScreenHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ModelTest;
using MerrowinLab::Utils::Bounds;
using MerrowinLab::Utils::Decimal;
using PVA::Core::Signals::ControlGridPropertyChangedEvent;

namespace {

class TypedControl final : public ControlModelOf<TypedControl> {
public:
    explicit TypedControl(ControlType type) : ControlModelOf("", type) {}
    TypedControl(const TypedControl&) = default;
};

std::shared_ptr<TypedControl> Typed(ControlType type, const std::string& uid = "c")
{
    auto control = ControlModel::Make<TypedControl>(type);
    control->SetUid(uid);
    return control;
}

// Records the grid signals of the bus while it lives.
struct GridSignals {
    std::vector<GridPropType> types;
    // Declared after types, so it is destroyed first and no signal can reach a dead vector. The
    // lambda holds this, so the object must not be moved. There is no filter by control: signals
    // from all controls in the test land in one list.
    engine::Subscription token = ControlGridPropertyChangedEvent::SubscribeToken(
        [this](const ControlGridPropertyChangedEvent::SignalData& data) { types.push_back(data.PropType); });
};

Decimal Dec(const char* text)
{
    // The text must parse, because the result is dereferenced unchecked.
    return *Decimal::Parse(text);
}

TEST(GridMoveTest, MoveActsOnlyOnChangeAndNeverOnAMainPanel)
{
    auto control = NewControl("c");
    control->BeginEdit();
    int heard = 0;
    auto token = control->Position().SubscribeSkipCurrent([&](const engine::Vector2&) { ++heard; });
    // A new control already stands at (0, 0), so this is no change; the next move differs in y
    // alone and counts.
    control->Move({0, 0});
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(control->IsDirty());
    control->Move({0, 1});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(control->IsDirty());

    auto main = Typed(ControlType::MainPanel);
    main->BeginEdit();
    main->Move({3, 3});
    // No error is raised for a main panel: the move is dropped, the resize returns false and the
    // control stays undirtied.
    EXPECT_EQ(main->Position().Value(), (engine::Vector2{0, 0}));
    EXPECT_FALSE(main->ResizeOuter({4, 4}));
    EXPECT_FALSE(main->IsDirty());
    EXPECT_FALSE(main->CanMove());
    EXPECT_FALSE(main->CanResizeOuter());
}

TEST(GridMoveTest, MoveForceAlwaysNotifiesAndMarksDirtyEvenOnAMainPanel)
{
    auto main = Typed(ControlType::MainPanel);
    main->BeginEdit();
    int heard = 0;
    auto token = main->Position().SubscribeSkipCurrent([&](const engine::Vector2&) { ++heard; });
    // The target equals the current position, which Move would ignore.
    main->MoveForce({0, 0});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(main->IsDirty());
}

TEST(GridResizeTest, OuterActsWhenOneComponentDiffersAndInnerAlsoForAMainPanel)
{
    GridSignals signals;
    auto control = NewControl("c");
    control->ResizeOuter({2, 2});
    EXPECT_TRUE(control->ResizeOuter({2, 3}));
    auto main = Typed(ControlType::MainPanel);
    main->ResizeInner({6, 8});
    main->ResizeInner({6, 8});
    EXPECT_EQ(main->InnerSize().Value(), (GSize{6, 8}));
    // Two outer resizes give two signals, while the repeated {6, 8} inner resize adds just one.
    // Inner size can change on a main panel even though its outer size can't.
    EXPECT_EQ(signals.types, (std::vector<GridPropType>{GridPropType::OuterSize, GridPropType::OuterSize, GridPropType::InnerSize}));
}

TEST(GridCellsTest, SetGridCellsRunsTheCommandThenTheBusAndFailsOnceDisposed)
{
    GridSignals signals;
    auto control = NewControl("c9");
    std::vector<std::string> order;
    auto command = control->OnGridCellsChanged()->Subscribe([&] { order.push_back("command"); });
    auto bus = ControlGridPropertyChangedEvent::SubscribeToken(
        [&](const ControlGridPropertyChangedEvent::SignalData&) { order.push_back("bus"); });
    control->BeginEdit();
    // New cells do not count as an edit: the bus carries None and the control stays undirtied.
    control->SetGridCells();
    EXPECT_EQ(order, (std::vector<std::string>{"command", "bus"}));
    EXPECT_EQ(signals.types, (std::vector<GridPropType>{GridPropType::None}));
    EXPECT_FALSE(control->IsDirty());

    control->Dispose();
    try {
        // Throws before the bus is told, so the signal count below is still one.
        control->SetGridCells();
        FAIL() << "a disposed control took new cells";
    } catch (const ObjectDisposedException& error) {
        EXPECT_EQ(error.ObjectName(), "Uid - c9");
    }
    EXPECT_EQ(signals.types.size(), 1u);
}

TEST(GridCellsTest, CellSizeIsTruncatedToTwoDecimalsAndNotifiesOnChangeOnly)
{
    GridSignals signals;
    auto control = NewControl("c");
    control->BeginEdit();
    int heard = 0;
    auto token = control->CellSize().SubscribeSkipCurrent([&](const float&) { ++heard; });
    // Digits past the second are cut, not rounded: 12.349 becomes 12.34. The later 12.341 also
    // gives 12.34, so it brings no second notice, and -0.019 goes towards zero to -0.01 rather
    // than down to -0.02.
    control->SetGridCellSize(Dec("12.349"));
    EXPECT_FLOAT_EQ(control->CellSize().Value(), 12.34f);
    control->SetGridCellSize(Dec("12.341"));
    EXPECT_EQ(heard, 1);
    control->SetGridCellSize(Dec("-0.019"));
    EXPECT_FLOAT_EQ(control->CellSize().Value(), -0.01f);
    EXPECT_TRUE(signals.types.empty());
    EXPECT_FALSE(control->IsDirty());
}

TEST(GridCellsTest, ScrollOrientationIsAnnouncedOnlyWhenItChanges)
{
    GridSignals signals;
    auto control = NewControl("c");
    control->BeginEdit();
    const auto current = control->ScrollOrientation();
    // Picks the opposite of whatever the default is, so the three calls below hold exactly one
    // real change.
    const auto other = current == Orientation::Vertical ? Orientation::Horizontal : Orientation::Vertical;
    control->ChangeScrollOrientation(current);
    control->ChangeScrollOrientation(other);
    control->ChangeScrollOrientation(other);
    EXPECT_EQ(control->ScrollOrientation(), other);
    EXPECT_EQ(signals.types, (std::vector<GridPropType>{GridPropType::ScrollOrientation}));
    EXPECT_FALSE(control->IsDirty());
}

TEST(GridVisibilityTest, ReactiveSubscribersHearBeforeTheBusAndDirtyComesLast)
{
    auto control = NewControl("c");
    control->BeginEdit();
    std::vector<std::string> order;
    // The dirty flag is read inside both callbacks; a plain name in the list means the flag was
    // not yet set when that listener ran.
    auto reactive = control->IsVisible().SubscribeSkipCurrent([&](const bool&) {
        order.push_back(control->IsDirty() ? "reactive-dirty" : "reactive");
    });
    auto bus = PVA::Control::ControlVisibilityChangedEvent::SubscribeToken([&](const PVA::Control::ControlVisibilityChangedEvent::Data& data) {
        EXPECT_FALSE(data.Visible);
        EXPECT_EQ(data.Control, control);
        order.push_back(control->IsDirty() ? "bus-dirty" : "bus");
    });
    control->SetVisibility(false);
    EXPECT_EQ(order, (std::vector<std::string>{"reactive", "bus"}));
    EXPECT_TRUE(control->IsDirty());
}

struct BoundsCase {
    engine::Vector2 position;
    GSize size;
    engine::Vector2 min;
    engine::Vector2 max;
};

TEST(GridBoundsTest, RunFromTheFirstCellCentreToTheLast)
{
    // Min is the position plus half a cell, and max is the position plus the size minus half a
    // cell. For {2, 3} sized {2, 2} that is 2 + 0.5 = 2.5 to 2 + 2 - 0.5 = 3.5 in x, and 3.5 to
    // 4.5 in y. A single cell collapses to one point.
    const BoundsCase cases[] = {
        {{2, 3}, {2, 2}, {2.5f, 3.5f}, {3.5f, 4.5f}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {{1, 0}, {3, 1}, {1.5f, 0.5f}, {3.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        auto control = NewControl("c");
        control->Move(c.position);
        control->ResizeOuter(c.size);
        const auto bounds = control->GetBounds();
        EXPECT_EQ(bounds.Min(), (engine::Vector3{c.min.x, c.min.y, 0}));
        EXPECT_EQ(bounds.Max(), (engine::Vector3{c.max.x, c.max.y, 0}));
        EXPECT_TRUE(control->IsGridContains(c.min));
        EXPECT_TRUE(control->IsGridContains(c.max));
        // Both ends belong to the bounds, but a hundredth of a cell past the maximum is already
        // outside.
        EXPECT_FALSE(control->IsGridContains(c.max + engine::Vector2{0.01f, 0}));
    }
}

TEST(GridBoundsTest, AdjacentCellsDoNotIntersectButASharedCellCentreDoes)
{
    auto a = NewControl("a");
    a->ResizeOuter({1, 1});
    auto b = NewControl("b");
    b->Move({1, 0});
    b->ResizeOuter({1, 1});
    // The cells are neighbours, yet their bounds are the single points (0.5, 0.5) and (1.5, 0.5).
    EXPECT_FALSE(a->IsGridIntersect(b->GetBounds()));

    auto wide = NewControl("w");
    wide->ResizeOuter({2, 1});
    // Two cells wide, the bounds run from 0.5 to 1.5 and so reach b's point; ends that merely
    // touch count as an intersection, asked from either side.
    EXPECT_TRUE(wide->IsGridIntersect(b->GetBounds()));
    EXPECT_TRUE(b->IsGridIntersect(wide->GetBounds()));
}

class FakeScreen final : public PVA::GUI::ScreenHelper {
public:
    GSize GetVirtualScreenSize() const override { return {1080, 1700}; }
};

TEST(GridScreenSizeTest, ByKindAndParent)
{
    auto panel = Typed(ControlType::Panel, "p");
    panel->CellSize().SetValue(40);
    panel->ResizeInner({5, 4});
    auto child = NewControl("child");
    Attach(panel, child);
    child->ResizeOuter({3, 2});
    // Outer size is scaled by the parent's cell size, 3 * 40 by 2 * 40, and inner size by the
    // control's own, 5 * 40 by 4 * 40. A panel without a parent reports One as its outer size.
    EXPECT_EQ(child->GetGridOuterScreenSize(), (GSize{120, 80}));
    EXPECT_EQ(panel->GetGridInnerScreenSize(), (GSize{200, 160}));
    EXPECT_EQ(panel->GetGridOuterScreenSize(), GSize::One);

    auto preset = NewControl("preset");
    preset->SetAsPreset(true);
    preset->PresetOuterSize = {7, 3};
    // A preset's size is returned as stored, with no cell scaling.
    EXPECT_EQ(preset->GetGridOuterScreenSize(), (GSize{7, 3}));

    FakeScreen screen;
    EXPECT_EQ(Typed(ControlType::MainPanel)->GetGridOuterScreenSize(), (GSize{1080, 1700}));
}

TEST(GridDrawTest, WhoDrawsAGrid)
{
    auto label = Typed(ControlType::Label);
    EXPECT_FALSE(label->CanDrawGrid());
    label->SetCanBeParent(true);
    EXPECT_TRUE(label->CanDrawGrid());

    auto placeholder = Typed(ControlType::Panel);
    placeholder->SetEntityLifetimeState(EntityLifetimeState::Temporary);
    EXPECT_FALSE(placeholder->CanDrawGrid());

    auto compound = Typed(ControlType::Button, "compound");
    compound->IsCompound = true;
    auto inner = Typed(ControlType::Panel, "inner");
    Attach(compound, inner);
    EXPECT_TRUE(compound->CanDrawGrid());  // its own flag does not count
    // The refusal comes from the compound parent: a panel without one can have children, as shown
    // below.
    EXPECT_FALSE(inner->CanDrawGrid());
    EXPECT_FALSE(inner->CanHaveChildren());

    auto panel = Typed(ControlType::Panel, "panel");
    EXPECT_TRUE(panel->CanHaveChildren());
    EXPECT_TRUE(Typed(ControlType::MainPanel)->CanDrawGrid());  // no widget link
}

} // namespace

/*
 * Exercises the controller that turns presets, existing controls and network records into control
 * models, and models into popup facades, over a presentation stack with no real screen. Previews
 * come in three forms: a fitted preview of a preset or control, a spawner preview that respects
 * padding, and a copy prepared for a hidden menu. What the tables check is the cell size worked
 * out for a given box. Popup tests pass such a model on to build its facade. Record tests create
 * the main panel first and the inner control after it, because the child is placed in the parent's
 * grid.
 */
#include "support/PresentationStack.h"

#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "engine/scene/Image.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/ControlPositionData.h"
#include "model/presets/ControlPreset.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/models/NetworkEntityModel.h"
#include "model/services/AttributeHelper.h"
#include "presentation/facades/GridFacade.h"
#include "presentation/views/GridView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ControlsControllerFormsTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::EditorControlsController;
using Role = PVA::Control::Dynamic::ControlRole;

ControlPresetAttribute Attribute(AttributeType type, DynamicValue value)
{
    ControlPresetAttribute attribute;
    attribute.AttributeType = type;
    attribute.AttributeValue = std::move(value);
    return attribute;
}

ControlPresetProperty Property(PropertyType type, ControlPresetAttribute attribute)
{
    ControlPresetProperty property;
    property.PropertyType = type;
    property.Attributes.push_back(std::move(attribute));
    return property;
}

PVA::Network::NetworkEntityModel Record(ControlType type, const std::string& uid, GSize outer, GSize inner, engine::Vector2 position)
{
    PVA::Network::NetworkEntityModel record;
    record.ControlType = type;
    record.ControlUid = uid;
    record.OuterSize = outer;
    record.InnerSize = inner;
    record.Position = position;
    return record;
}

// A top preset of the record, its own placement the given one.
std::shared_ptr<ControlPreset> Preset(ControlType type, const std::string& uid, GSize outer, GSize inner, engine::Vector2 position = {1, 1})
{
    auto record = Record(type, uid, outer, inner, position);
    record.PresetUidVersion = 3;
    auto preset = ControlPreset::Create(record, nullptr, nullptr);
    preset->SetOuterSize(outer);
    preset->SetInnerSize(inner);
    preset->SetPosition(position);
    return preset;
}

// False for a missing property or attribute as well as for an off value, so a true answer proves
// that the attribute is there and on.
bool BooleanValueOf(const ControlModel& control)
{
    const auto property = control.GetProperty(PropertyType::Value);
    const auto attribute = property ? property->GetAttribute(AttributeType::BooleanValue) : nullptr;
    return attribute && PVA::Core::Services::AttributeHelper::GetBooleanValue(attribute->GetValue()->Value);
}

// The controls controller over the presentation on a headless 1080 x 1920 screen.
class ControlForms : public ::testing::Test {
protected:
    // Creates the control through the stack's own factory and then overwrites uid, placement and
    // sizes, so a test can work out the expected numbers. A null parent is accepted, for a main
    // panel or for a panel that stands alone.
    std::shared_ptr<ControlModel> Control(ControlType type, const std::shared_ptr<ControlModel>& parent, const std::string& uid,
                                          engine::Vector2 position, GSize outer, GSize inner = {2, 2})
    {
        auto control = stack.controlModels.Create(type, widget, parent, Role::None);
        control->SetUid(uid);
        control->Position().SetValue(position);
        control->OuterSize().SetValue(outer);
        control->ResizeInner(inner);
        return control;
    }

    // Comes first, since the grid, property and controls controllers below are built over its
    // parts and must be destroyed before it.
    PresentationSupport::PresentationStack stack;
    PVA::Core::Controllers::GridController grid{stack.grid};
    PVA::Core::Controllers::PropertyController propertyController{stack.propertyModels, stack.attributeModels, nullptr};
    EditorControlsController controller{grid, propertyController, stack.networkModels, nullptr, &stack.controlFacades};
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("w");
};

// Outer is the preset's size in its parent's cells and inner its own grid; box is in units, and
// cell is the expected number of units per inner cell.
struct FitCase {
    const char* name;
    GSize outer;
    GSize inner;
    engine::Vector2 box;
    float cell;
};

TEST_F(ControlForms, APresetPreviewStartsAtAHundredUnitsACellAndShrinksEvenlyIntoItsBox)
{
    // A 4x2 preset starts as 400x200; a box of 200x200 halves the width, the height is halved with
    // it to 100, and 200 over 4 inner columns is 50. For 3x1 in 150x20 the width step gives
    // 150x50, still too tall, so a second step by 20/50 gives 60x20, and 60 over 3 is 20. In the
    // fitting case 100 over 3 columns comes out as 33.33, rounded to two decimals.
    const std::vector<FitCase> cases = {
        {"too wide: both axes lose the width's excess", {4, 2}, {4, 2}, {200, 200}, 50},
        {"too tall: both axes lose the height's excess", {2, 4}, {2, 4}, {200, 200}, 50},
        {"fits: the cell is the width over the inner width", {1, 1}, {3, 3}, {500, 500}, 33.33F},
        {"too wide, then still too tall", {3, 1}, {3, 1}, {150, 20}, 20},
    };
    for (const auto& c : cases) {
        const auto preset = Preset(ControlType::Panel, "p1", c.outer, c.inner);
        const auto preview = controller.CreateFakeModel(preset, c.box, nullptr, false);
        ASSERT_NE(preview, nullptr) << c.name;
        EXPECT_FLOAT_EQ(preview->CellSize().Value(), c.cell) << c.name;
        EXPECT_EQ(preview->OuterSize().Value(), c.outer) << c.name;
        EXPECT_EQ(preview->InnerSize().Value(), c.inner) << c.name;
        EXPECT_TRUE(preview->IsPreset()) << c.name;
        EXPECT_EQ(preview->PresetUid, "p1") << c.name;
        // Unlike the spawner preview further down, which takes the preset's uid as its own.
        EXPECT_NE(preview->Uid(), "p1") << "a preview of the preset has a uid of its own";
        EXPECT_EQ(preview->GetParentWidget(), nullptr) << c.name;
    }
}

TEST_F(ControlForms, APresetPreviewsChildrenArePresetsPlacedWhereThePresetPutsThem)
{
    const auto preset = Preset(ControlType::Panel, "panel", {4, 2}, {4, 2});
    preset->SetChildren({Preset(ControlType::Button, "button", {1, 1}, {0, 0}, {3, 2})});

    const auto preview = controller.CreateFakeModel(preset, {200, 200}, nullptr, false);

    ASSERT_EQ(preview->Children().size(), 1u);
    const auto& child = preview->Children()[0];
    EXPECT_EQ(child->ParentControl(), preview);
    EXPECT_TRUE(child->IsPreset());
    EXPECT_EQ(child->PresetUid, "button");
    EXPECT_EQ(child->Position().Value(), (engine::Vector2{3, 2}));
    EXPECT_EQ(child->OuterSize().Value(), (GSize{1, 1}));
}

TEST_F(ControlForms, AControlsPreviewIsAParentlessCopyFittedTheSameWay)
{
    const auto main = Control(ControlType::MainPanel, nullptr, "main", {1, 1}, {6, 10}, {6, 10});
    const auto panel = Control(ControlType::Panel, main, "panel", {1, 1}, {4, 2}, {4, 2});
    panel->PresetUid = "from-preset";
    // Seven matches no result of the fit, so a copy that shared its cell size with the source
    // would show up as 50 on the panel below.
    panel->SetGridCellSize(MerrowinLab::Utils::Decimal::FromInt64(7));
    Control(ControlType::Button, panel, "button", {1, 1}, {1, 1});

    const auto copy = EditorControlsController::CreateFakeModel(panel, {200, 200});

    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, panel);
    EXPECT_EQ(copy->ParentControl(), nullptr);
    EXPECT_EQ(copy->Uid(), "panel");
    EXPECT_EQ(copy->PresetUid, "from-preset");
    EXPECT_FALSE(copy->IsPreset());
    EXPECT_FLOAT_EQ(copy->CellSize().Value(), 50);
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_NE(copy->Children()[0], panel->Children()[0]);
    EXPECT_FLOAT_EQ(panel->CellSize().Value(), 7) << "the source keeps its cells";
    EXPECT_EQ(panel->ParentControl(), main);
    EXPECT_EQ(main->Children().size(), 1u) << "the copy never joins the source's parent";
}

// Padding is in the box's units and is taken off both sides of each axis.
struct SpawnerCase {
    const char* name;
    int padding;
    engine::Vector2 box;
    float cell;
};

TEST_F(ControlForms, ASpawnerPreviewFitsItsCellsIntoTheBoxInsideThePadding)
{
    // The 4x2 grid in a 400x100 box allows 100 a cell by width and 50 by height, and the smaller
    // wins so that the whole grid fits. With padding 5 the box inside is 390x90, which allows 97.5
    // and 45, so the cell is 45.
    const std::vector<SpawnerCase> cases = {
        {"no padding: the smaller of width and height per cell", 0, {400, 100}, 50},
        {"padding 5 on each side", 5, {400, 100}, 45},
    };
    for (const auto& c : cases) {
        const auto preset = Preset(ControlType::Panel, "spawned", {4, 2}, {4, 2});
        // The padding number travels as text inside a Size attribute, so it has to be turned back
        // into a number before the fit.
        preset->SetProperties(std::make_shared<IControlModelPreset::PropertyList>(
            IControlModelPreset::PropertyList{Property(PropertyType::Padding, Attribute(AttributeType::Size, DynamicValue(std::to_string(c.padding))))}));

        const auto preview = controller.CreateFakePresetModel(preset, c.box, nullptr, false);

        ASSERT_NE(preview, nullptr) << c.name;
        EXPECT_EQ(preview->Uid(), "spawned") << c.name;
        EXPECT_TRUE(preview->IsPreset()) << c.name;
        EXPECT_EQ(preview->PresetOuterSize, GSize(c.box)) << c.name;
        EXPECT_FLOAT_EQ(preview->CellSize().Value(), c.cell) << c.name;
        EXPECT_FALSE(preview->IsScrollable().Value()) << c.name;
    }
}

TEST_F(ControlForms, AScrollingSpawnerPreviewShowsOnlyTheRowsThatFit)
{
    // Ten rows in a box 200 high would give 20 a cell if the height were fitted as well. The
    // scrolling panel is fitted by width alone: 400 over 4 columns is 100, and 200 over 100 leaves
    // 2 visible rows, so the preview's inner size is 4x2 and not 4x10.
    const auto preset = Preset(ControlType::Panel, "list", {4, 2}, {4, 10});
    // The item is one row high and stands in the first row, so it lies inside the two rows shown.
    const auto item = Preset(ControlType::Button, "item", {4, 1}, {0, 0});
    item->SetProperties(std::make_shared<IControlModelPreset::PropertyList>(
        IControlModelPreset::PropertyList{Property(PropertyType::General, Attribute(AttributeType::Cloneable, DynamicValue(true)))}));
    preset->SetChildren({item});

    const auto preview = controller.CreateFakePresetModel(preset, {400, 200}, nullptr, false);

    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsScrollable().Value());
    EXPECT_FLOAT_EQ(preview->CellSize().Value(), 100);
    EXPECT_EQ(preview->InnerSize().Value(), (GSize{4, 2}));
    ASSERT_EQ(preview->Children().size(), 1u);
    EXPECT_EQ(preview->Children()[0]->Uid(), "item");
    EXPECT_TRUE(preview->Children()[0]->IsPreset());
}

TEST_F(ControlForms, AHiddenControlsCopyBecomesAParentlessPresetOfTheBox)
{
    const auto main = Control(ControlType::MainPanel, nullptr, "main", {1, 1}, {6, 10}, {6, 10});
    const auto panel = Control(ControlType::Panel, main, "panel", {1, 1}, {4, 2}, {4, 2});
    WidgetTest::AddAttribute(panel, PropertyType::Padding, AttributeType::Size, 5);
    Control(ControlType::Button, panel, "button", {1, 1}, {1, 1});
    // The call below changes the model it is given, marking it and its children as presets and
    // leaving it without a parent, so it gets a clone and the real panel stays untouched.
    const auto copy = panel->Clone();

    controller.PrepareModelForHiddenMenu(copy, {400, 100}, false);

    EXPECT_EQ(copy->ParentControl(), nullptr);
    EXPECT_TRUE(copy->IsPreset());
    EXPECT_EQ(copy->PresetOuterSize, (GSize{400, 100}));
    EXPECT_FLOAT_EQ(copy->CellSize().Value(), 45);
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_TRUE(copy->Children()[0]->IsPreset());
    EXPECT_EQ(copy->Children()[0]->ParentControl(), copy) << "a child stays in the preview";
    EXPECT_FALSE(panel->IsPreset()) << "the real control is left as it was";
}

TEST_F(ControlForms, APopupFacadeShowsTogglesOnDrawsOnceAndThenNoLongerFollowsTheModel)
{
    const auto panel = Control(ControlType::Panel, nullptr, "panel", {1, 1}, {4, 2}, {4, 2});
    const auto toggle = Control(ControlType::Toggle, panel, "toggle", {1, 1}, {1, 1});
    // Starts switched off, as text; building the popup must turn the value on in the model itself.
    WidgetTest::AddAttribute(toggle, PropertyType::Value, AttributeType::BooleanValue, std::string("false"));
    const auto hidden = Control(ControlType::Button, panel, "hidden", {2, 1}, {1, 1});
    hidden->SetVisibility(false);
    // Has to come before the facade, which draws with the cell size worked out here: 400 over 4
    // columns and 200 over 2 rows both give 100.
    controller.PrepareModelForHiddenMenu(panel, {400, 200}, false);

    const auto facade = controller.CreateFacadeForPopup(panel, nullptr);

    ASSERT_NE(facade, nullptr);
    ASSERT_EQ(facade->Children().size(), 1u) << "a hidden child gets no facade";
    EXPECT_EQ(facade->Children()[0]->Model(), toggle);
    EXPECT_TRUE(panel->IsControlForPopup);
    EXPECT_TRUE(toggle->IsControlForPopup);
    EXPECT_TRUE(BooleanValueOf(*toggle));
    auto* toggleView = facade->Children()[0]->GetRectTransform();
    ASSERT_NE(toggleView, nullptr);
    EXPECT_EQ(toggleView->SizeDelta(), (engine::Vector2{100, 100})) << "one cell of the 100-unit preview";
    // Remembered after the first draw. The model is then moved and resized, and stepping the scene
    // gives any late update its chance; neither the place nor the size of the view may change.
    const engine::Vector3 placed = toggleView->LocalPosition();

    toggle->Move({3, 2});
    toggle->OuterSize().SetValue({2, 1});
    stack.scene.Step();

    EXPECT_EQ(toggleView->LocalPosition(), placed);
    EXPECT_EQ(toggleView->SizeDelta(), (engine::Vector2{100, 100}));
    facade->Dispose();
}

TEST_F(ControlForms, APopupOfAControlCopyInTheEditorHasNoGridShowing)
{
    stack.mode = PVA::Core::States::AppModeType::Editor;
    const auto panel = Control(ControlType::Panel, nullptr, "panel", {1, 1}, {4, 2}, {4, 2});
    const auto inner = Control(ControlType::Panel, panel, "inner", {1, 1}, {2, 2}, {2, 2});
    const auto copy = EditorControlsController::CreateFakeModel(panel, {400, 200});
    // Editor mode and the right to hold children are set before the facade is built, on the root
    // and on the inner panel, and still no grid may show on either.
    copy->SetCanBeParent(true);
    copy->Children()[0]->SetCanBeParent(true);

    const auto facade = controller.CreateFacadeForPopup(copy, nullptr);

    ASSERT_NE(facade, nullptr);
    ASSERT_EQ(facade->Children().size(), 1u);
    for (const auto& each : {facade, facade->Children()[0]}) {
        // Grid and view are reached through the concrete facade type, hence the cast. The checks
        // that the grid and its cell exist come before the last one, so a pass means a disabled
        // cell and not a missing one.
        const auto* control = dynamic_cast<PVA::GUI::ControlFacade*>(each.get());
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->Grid(), nullptr) << "a panel's view has a grid";
        const auto* view = control->GetControlView()->GetGridView();
        ASSERT_TRUE(view && view->Cell());
        EXPECT_FALSE(view->Cell()->Enabled());
    }
    facade->Dispose();
}

TEST_F(ControlForms, DesktopRecordsBecomeControlsWithTheirCellsSet)
{
    auto mainRecord = Record(ControlType::MainPanel, "m", {1, 1}, {6, 10}, {1, 1});
    const auto main = controller.CreateModel(mainRecord, nullptr, widget);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetControlType(), ControlType::MainPanel);
    EXPECT_EQ(main->Uid(), "m");
    EXPECT_EQ(main->GetParent(), widget) << "a main panel goes under its widget whatever the parent given";
    EXPECT_EQ(main->InnerSize().Value(), (GSize{6, 10}));
    EXPECT_FLOAT_EQ(main->CellSize().Value(), 178.33F) << "the 1070 units of the virtual screen's width over 6 columns";

    // Needs the main panel's cells to be known already: 2 of them at 178.33 make 356.66, and that
    // over the panel's own 2 columns gives 178.33 again.
    auto panelRecord = Record(ControlType::Panel, "p", {2, 1}, {2, 1}, {3, 4});
    const auto panel = controller.CreateModel(panelRecord, main, widget);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ParentControl(), main);
    ASSERT_EQ(main->Children().size(), 1u);
    EXPECT_EQ(main->Children()[0], panel);
    EXPECT_EQ(panel->GetParentWidget(), widget);
    EXPECT_EQ(panel->Uid(), "p");
    EXPECT_EQ(panel->Position().Value(), (engine::Vector2{3, 4}));
    EXPECT_EQ(panel->OuterSize().Value(), (GSize{2, 1}));
    EXPECT_FLOAT_EQ(panel->CellSize().Value(), 178.33F) << "two of the main panel's cells over two columns";
}

TEST_F(ControlForms, ARecordsPlacementComesFromItsEntryOfTheOrientationAndBothEntriesAreKept)
{
    auto mainRecord = Record(ControlType::MainPanel, "m", {1, 1}, {6, 10}, {1, 1});
    const auto main = controller.CreateModel(mainRecord, nullptr, widget);
    // The record's own placement, (1,1) and 1x1, differs from both entries below, so the result
    // tells which of the three was used.
    auto record = Record(ControlType::Button, "b", {1, 1}, {0, 0}, {1, 1});
    auto landscape = std::make_shared<ControlPositionData>(ControlType::Button);
    landscape->SetPosition({4, 2});
    landscape->SetOuterSize({3, 2});
    auto portrait = std::make_shared<ControlPositionData>(ControlType::Button);
    portrait->SetPosition({2, 5});
    portrait->SetOuterSize({2, 2});
    // The entries are built alike and name no orientation, so their place in the list tells them
    // apart: landscape first, portrait second. Swapping them would put the button at (2,5).
    record.GridProps.emplace(std::vector<std::shared_ptr<ControlPositionData>>{landscape, portrait});

    const auto button = controller.CreateModel(record, main, widget);

    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Position().Value(), (engine::Vector2{4, 2})) << "landscape without the app's machines";
    EXPECT_EQ(button->OuterSize().Value(), (GSize{3, 2}));
    EXPECT_EQ(button->OrientationProperties()->P()->Position(), (engine::Vector2{2, 5}));
    EXPECT_EQ(button->OrientationProperties()->P()->OuterSize, (GSize{2, 2}));
}

} // namespace
} // namespace ControlsControllerFormsTest

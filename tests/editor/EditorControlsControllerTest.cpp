/*
 * Drives the editor's controls controller against real models, grid and factories, with stubs for
 * facades, grid state and logging. Tests create a main panel, fill it with children of known
 * position and size, and then ask for an insert status, a preset parent, a new model, an alignment
 * or a change of parent. Positions count from 1, with x as the column and y as the row. Refused
 * inserts are also observed through the context types of the toasts they raise.
 */
#include "model/widgets/WidgetTestKit.h"

#include "editor/controllers/EditorControlsController.h"
#include "editor/controllers/GridController.h"
#include "editor/controllers/PropertyController.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/container/Container.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/ILogger.h"
#include "foundation/states/StateManager.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IProperty.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/presets/ControlPreset.h"
#include "network/models/NetworkEntityModel.h"
#include "presentation/facades/ControlModelNetworkFactory.h"
#include "presentation/grid/GridHelper.h"

#include "editor/EditorTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace EditorControlsControllerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::EditorControlsController;
using PVA::Installers::ToastContextType;
using Status = EditorControlsController::ControlInsertStatus;
using Role = PVA::Control::Dynamic::ControlRole;
namespace States = PVA::Core::States;

class StubFacade final : public IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

// A state whose own hooks do nothing, so the grid state controller can hold one without side
// effects from it.
class QuietGridState final : public States::GridState {
public:
    QuietGridState() : GridState(States::GridStateType::Default) {}
    States::StateEntityType StateEntityType() const override { return States::StateEntityType::Editor; }
    void OnUpdate() override {}
    void OnStateEnter(const std::any&) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

class QuietLogger final : public PVA::Core::Services::ILogger {
public:
    void Log(const PVA::Core::Services::LogMessage&) override {}
    void LogException(const std::exception&) override {}
    void LogError(const PVA::Core::Services::LogMessage&) override {}
    void LogWarning(const PVA::Core::Services::LogMessage&) override {}
};

class EditorControlsControllerTest : public ::testing::Test {
protected:
    // Bindings come first, then FinishComposition(), then the container is handed to StateManager,
    // and after that the grid state is set. A new binding belongs above FinishComposition().
    void SetUp() override
    {
        container.Bind<PVA::Core::Controllers::GridStateController>().FromInstance(gridStates);
        container.Bind<engine::Application>().FromInstance(application);
        container.Bind<engine::Scene>().FromInstance(scene);
        container.BindFactory<States::AppOrientationState::Factory>().FromFactory<States::AppOrientationState::CustomFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppOrientationStateController>().AsSingle();
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
        gridStates.SetState(std::make_unique<QuietGridState>());
        toastSubscription =
            PVA::Core::Signals::CreateToastEvent::SubscribeToken([this](const auto& data) { toasts.push_back(data.ContextType); });
    }
    // StateManager is given the container through a static call, so the pointer is cleared before
    // the fixture's container is destroyed.
    void TearDown() override { PVA::Core::StateManager::SetContainer(nullptr); }

    std::shared_ptr<ControlModel> MainPanel(GSize inner)
    {
        auto panel = controls.Create(ControlType::MainPanel, widget, widget, Role::None);
        panel->SetUid("main");
        panel->ResizeInner(inner);
        return panel;
    }
    // A child with a facade, so that it takes room in its parent's grid.
    std::shared_ptr<ControlModel> Child(const std::shared_ptr<ControlModel>& parent, ControlType type, engine::Vector2 pos, GSize size,
                                        const std::string& uid = "child")
    {
        auto child = controls.Create(type, widget, parent, Role::None);
        child->SetUid(uid);
        // Position and size are set directly, with no search or collision check in this helper, so
        // a test can overlap children or put them outside the grid.
        child->Position().SetValue(pos);
        child->OuterSize().SetValue(size);
        child->SetFacade(std::make_shared<StubFacade>());
        return child;
    }
    // By default the inner size is 0 x 0 and the version is 3. The version matters because 0 makes
    // the controller log a message.
    static std::shared_ptr<ControlPreset> Preset(ControlType type, GSize outer, GSize inner = {0, 0}, std::uint32_t version = 3)
    {
        PVA::Network::NetworkEntityModel record;
        record.ControlType = type;
        record.ControlUid = "preset1";
        record.OuterSize = outer;
        record.InnerSize = inner;
        record.PresetUidVersion = version;
        return ControlPreset::Create(record, nullptr, nullptr);
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    engine::Scene scene{scheduler};
    engine::Container container;
    PVA::Core::Controllers::GridStateController gridStates;
    PVA::GUI::GridHelper helper{nullptr, PVA::GUI::GridSettings{1, {1, 1}, {24, 24}, {4, 4}, {2, 2}}};
    PVA::Core::Controllers::GridController grid{helper};
    engine::Container factories;
    ControlModel::CustomFactory controls{factories, nullptr};
    Property::CustomFactory properties;
    QuietLogger logger;
    Attribute::CustomFactory attributes{logger};
    PVA::Core::Controllers::PropertyController propertyController{properties, attributes, nullptr};
    PVA::GUI::ControlModelNetworkFactory models{controls};
    // Members are built in declaration order, so the controller has to stay below the grid, the
    // property controller and the model factory it is given.
    EditorControlsController controller{grid, propertyController, models, nullptr, nullptr};
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w");
    engine::Subscription toastSubscription;
    std::vector<ToastContextType> toasts;
};

TEST_F(EditorControlsControllerTest, PublishesItselfAsThePresetControlMaker)
{
    EXPECT_EQ(PVA::Core::Controllers::IPresetControlMaker::Instance(), &controller);
}

// One row of the status table: full fills the grid with a single button, scrolls makes the panel
// scrollable, and grows says whether the inner height must end up above its starting value.
struct InsertCase {
    const char* name;
    GSize parentInner;
    bool full;
    bool scrolls;
    GSize size;
    Status status;
    std::vector<ToastContextType> toasts;
    bool grows;
};

TEST_F(EditorControlsControllerTest, InsertStatusAndItsToast)
{
    // In the two size cases one side fits and the other does not: 3 columns do not go into 2,
    // although 2 rows go into 5. They are refused as too large even though the grid is empty,
    // while a full grid gives a different status and toast.
    const std::vector<InsertCase> cases{
        {"room", {4, 4}, false, false, {1, 1}, Status::Ok, {}, false},
        {"wider than the grid", {2, 5}, false, false, {3, 2}, Status::ControlTooLarge, {ToastContextType::ControlInsertToLarge}, false},
        {"taller than the grid", {5, 2}, false, false, {2, 3}, Status::ControlTooLarge, {ToastContextType::ControlInsertToLarge}, false},
        {"full", {4, 4}, true, false, {1, 1}, Status::NotEnoughSpace, {ToastContextType::ControlInsertNoSpace}, false},
        {"full but scrolling", {4, 4}, true, true, {1, 1}, Status::Ok, {}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        toasts.clear();
        const auto panel = MainPanel(each.parentInner);
        if (each.full) {
            Child(panel, ControlType::Button, {1, 1}, each.parentInner);
        }
        panel->IsScrollable().SetValue(each.scrolls);
        EXPECT_EQ(controller.GetControlInsertStatus(each.size, panel), each.status);
        EXPECT_EQ(toasts, each.toasts);
        // Of these cases just the full, scrolling panel gets more rows: its 4 x 4 cells are taken,
        // so the request succeeds by adding height.
        EXPECT_EQ(panel->InnerSize().Value().height > each.parentInner.height, each.grows);
    }
}

TEST_F(EditorControlsControllerTest, AParentThatCannotHoldChildrenIsRefusedSilently)
{
    const auto panel = MainPanel({6, 10});
    const auto button = Child(panel, ControlType::Label, {1, 1}, {2, 2});
    button->SetCanBeParent(false);
    // This overload takes a preset and returns the status as an int, unlike the one taking a size,
    // hence the cast.
    EXPECT_EQ(controller.GetControlInsertStatus(*Preset(ControlType::Label, {1, 1}), button), static_cast<int>(Status::InvalidParentControlType));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(EditorControlsControllerTest, APresetParentIsTheShallowestDescendantWithRoomAtMostThreeLevelsDown)
{
    const auto main = MainPanel({4, 4});
    // outer covers the whole 4 x 4 grid of main, and inner and sibling below cover columns 1-2 and
    // 3-4 of outer, so neither main nor outer has a free cell.
    const auto outer = Child(main, ControlType::Panel, {1, 1}, {4, 4}, "outer");
    outer->ResizeInner({4, 4});
    // Deeper first in the tree order, yet the shallower one with room wins.
    const auto inner = Child(outer, ControlType::Panel, {1, 1}, {2, 4}, "inner");
    inner->ResizeInner({2, 2});
    const auto sibling = Child(outer, ControlType::Panel, {3, 1}, {2, 4}, "sibling");
    sibling->ResizeInner({2, 2});
    // Fills inner's 2 x 2 grid, which leaves sibling as the panel with room.
    Child(inner, ControlType::Button, {1, 1}, {2, 2});
    EXPECT_EQ(controller.GetPresetParent({1, 1}, main), sibling);

    Child(sibling, ControlType::Button, {1, 1}, {2, 2});
    // The only room left is in a panel four levels down.
    const auto deep = Child(inner, ControlType::Panel, {1, 1}, {1, 1}, "deep");
    // Its 4 x 4 grid is empty, so the missing result is due to depth and not to space.
    deep->ResizeInner({4, 4});
    ASSERT_EQ(deep->NestingLevel().Value(), 4);
    EXPECT_EQ(controller.GetPresetParent({1, 1}, main), nullptr);
    EXPECT_EQ(controller.CreateModel(Preset(ControlType::Label, {1, 1}), main, false, true), nullptr);
}

TEST_F(EditorControlsControllerTest, AClickedPresetBecomesAControlInTheFirstFreeCellWithThePresetsData)
{
    const auto panel = MainPanel({6, 10});
    // Takes columns 1 and 2 of row 1. A 2 x 2 control then first fits at column 3, which gives the
    // (3,1) expected below.
    Child(panel, ControlType::Button, {1, 1}, {2, 1});
    auto preset = Preset(ControlType::Button, {2, 2});
    preset->SetName("Big");
    preset->SetIsEditable(true);
    preset->SetIsCompound(true);
    preset->SetControlGroup(ControlGroup::Button);
    // The sub-property comes before its parent property.
    auto props = std::make_shared<IControlModelPreset::PropertyList>();
    ControlPresetProperty sub;
    sub.IsSubProperty = true;
    sub.ParentPropertyType = PropertyType::General;
    sub.PropertyType = PropertyType::Text;
    ControlPresetProperty general;
    general.PropertyType = PropertyType::General;
    ControlPresetAttribute caption;
    caption.AttributeType = AttributeType::Text;
    caption.IsEditable = true;
    caption.AttributeValue = std::string("Go");
    general.Attributes.push_back(caption);
    props->push_back(sub);
    props->push_back(general);
    preset->SetProperties(props);

    const auto model = controller.CreateModel(preset, panel, false, true);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->ParentControl(), panel);
    EXPECT_EQ(model->GetParentWidget(), widget);
    EXPECT_EQ(model->GetControlType(), ControlType::Button);
    // A new uid of 8 characters is made for the control, while the preset's own uid is kept in
    // PresetUid.
    EXPECT_EQ(model->Uid().size(), 8u);
    EXPECT_EQ(model->Position().Value(), engine::Vector2(3, 1));
    EXPECT_EQ(model->OuterSize().Value(), GSize(2, 2));
    EXPECT_EQ(model->PresetUid, "preset1");
    EXPECT_EQ(model->Name, "Big");
    EXPECT_TRUE(model->IsEditable);
    EXPECT_TRUE(model->IsCompound);
    EXPECT_EQ(model->GetControlGroup(), ControlGroup::Button);
    const auto property = model->GetProperty(PropertyType::General);
    ASSERT_NE(property, nullptr);
    // Text is found under General although it was listed first, so creation must not depend on
    // parents preceding their sub-properties.
    EXPECT_NE(property->GetSubProperty(PropertyType::Text), nullptr);
    const auto attribute = property->GetAttribute(AttributeType::Text);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->Uid().size(), 8u);
    EXPECT_TRUE(attribute->IsEditable());
}

TEST_F(EditorControlsControllerTest, ChildPresetsBecomeChildrenAtTheirOwnPlaces)
{
    const auto panel = MainPanel({6, 10});
    PVA::Network::NetworkEntityModel record;
    record.ControlType = ControlType::Panel;
    record.ControlUid = "group";
    record.PresetUidVersion = 3;
    record.OuterSize = {4, 4};
    record.InnerSize = {4, 4};
    // Children is optional in the record, so the list has to be created before anything is pushed
    // into it.
    record.Children.emplace();
    // Two buttons of 2 x 1 go to (1,2) and (3,2). Row 1 stays empty, so children placed in the
    // first free cell instead would land there and fail the test.
    for (float x : {1.0F, 3.0F}) {
        PVA::Network::NetworkEntityModel child;
        child.ControlType = ControlType::Button;
        child.OuterSize = {2, 1};
        child.Position = {x, 2};
        record.Children->push_back(child);
    }
    const auto model = controller.CreateModel(ControlPreset::Create(record, nullptr, nullptr), panel, false, true);
    ASSERT_NE(model, nullptr);
    const auto& children = model->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->Position().Value(), engine::Vector2(1, 2));
    EXPECT_EQ(children[1]->Position().Value(), engine::Vector2(3, 2));
    // The child records set neither a widget nor a uid. The widget has to match that of the panel,
    // and the two uids must differ.
    EXPECT_EQ(children[1]->GetParentWidget(), widget);
    EXPECT_NE(children[0]->Uid(), children[1]->Uid());
}

// A preset with no size of its own is sized from the parent only after it was placed; it must
// not land on a sibling.
TEST_F(EditorControlsControllerTest, APresetWithoutASizeIsPlacedForTheSizeItGets)
{
    const auto panel = MainPanel({6, 10});
    // Occupies columns 1 to 3 of rows 1 and 2. A place searched for a 0 x 0 control could lie too
    // close to it and then overlap once the real size is set.
    const auto button = Child(panel, ControlType::Button, {1, 1}, {3, 2});
    const auto model = controller.CreateModel(Preset(ControlType::Label, {0, 0}), panel, false, true);
    ASSERT_NE(model, nullptr);
    const GSize size = model->OuterSize().Value();
    // Without a real width the collision check below would prove nothing.
    ASSERT_GT(size.width, 0);
    EXPECT_FALSE(PVA::GUI::GridHelper::IsGridCollideWithSiblings(size, model->Position().Value(), {button}))
        << "at " << model->Position().Value().x << "," << model->Position().Value().y << " size " << size.width << "x" << size.height;
    EXPECT_TRUE(PVA::GUI::GridHelper::IsGridFittingInParent(size, model->Position().Value(), panel));
}

TEST_F(EditorControlsControllerTest, AControlThatFindsNoPlaceIsDisposedAndNotKept)
{
    const auto panel = MainPanel({6, 10});
    // Without a finger over the panel the place near the pointer is none.
    EXPECT_EQ(controller.CreateModel(Preset(ControlType::Button, {1, 1}), panel, false, false), nullptr);
    // A model that gets no place must not stay attached to its parent. The last argument of the
    // call is what matters: false asks for the place near the pointer, while the other tests pass
    // true and get a free cell.
    EXPECT_EQ(panel->GetChildrenCount(), 0);
}

TEST_F(EditorControlsControllerTest, APresetOfVersionZeroIsLoggedAndStillMade)
{
    const auto panel = MainPanel({6, 10});
    engine::LogCapture log;
    const auto model = controller.CreateModel(Preset(ControlType::Button, {1, 1}, {0, 0}, 0), panel, false, true);
    ASSERT_NE(model, nullptr);
    const auto texts = log.Texts();
    // Lines are matched by the fixed part of the message, since text about the control may follow
    // it, and exactly one is expected.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const auto& line) {
                                return line.find("Control preset version is 0! Cannot set macrotype source for control: ") != std::string::npos;
                            }),
              1);
}

// expected[i] belongs to sizes[i], so it is in creation order and not in reading order. The two
// differ in the case sorted by key.
struct AlignCase {
    const char* name;
    GSize parentInner;
    bool horizontal;
    std::vector<GSize> sizes;
    bool byIdDescending;
    std::vector<engine::Vector2> expected;
};

TEST_F(EditorControlsControllerTest, AlignChildrenInReadingOrder)
{
    // In the rows case 2 + 2 + 2 fills the 6 columns, so the fourth child starts row 2. In the
    // second case the 2 x 3 child ends the row with column 4 still free, and the next row starts
    // at 1 + 3 = 4. In the columns case three children fill the 3 rows, and the next column starts
    // at 1 + 2 = 3, past the child of width 2.
    const std::vector<AlignCase> cases{
        {"rows", {6, 10}, false, {{2, 1}, {2, 1}, {2, 1}, {2, 1}}, false, {{1, 1}, {3, 1}, {5, 1}, {1, 2}}},
        {"a new row below the child that ended the row", {4, 10}, false, {{1, 1}, {2, 3}, {1, 1}}, false, {{1, 1}, {2, 1}, {1, 4}}},
        {"columns", {10, 3}, true, {{1, 1}, {1, 1}, {2, 1}, {1, 1}}, false, {{1, 1}, {1, 2}, {1, 3}, {3, 1}}},
        {"ordered by key, descending", {6, 10}, false, {{2, 1}, {2, 1}, {2, 1}}, true, {{5, 1}, {3, 1}, {1, 1}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto panel = MainPanel(each.parentInner);
        if (each.horizontal) {
            // With horizontal orientation the alignment runs down a column before it moves right,
            // as the columns case expects.
            panel->IsScrollable().SetValue(true);
            panel->ChangeScrollOrientation(Orientation::Horizontal);
        }
        std::vector<std::shared_ptr<ControlModel>> children;
        for (std::size_t i = 0; i < each.sizes.size(); ++i) {
            // Children start at (9,9), a position no case expects, so an untouched child shows up
            // as a failure. The index becomes the uid, which the key reads back as a number.
            children.push_back(Child(panel, ControlType::Button, {9, 9}, each.sizes[i], std::to_string(i)));
        }
        // Left empty unless the case sorts, and then the children keep the order in which they
        // were added.
        std::function<int(const std::shared_ptr<ControlModel>&)> key;
        if (each.byIdDescending) {
            key = [](const auto& child) { return std::stoi(child->Uid()); };
        }
        // With the key the order is descending: child 2 goes to (1,1), child 1 to (3,1) and child
        // 0 to (5,1).
        EditorControlsController::AlignChildren(panel, {}, key);
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->Position().Value(), each.expected[i]) << "child " << i;
        }
    }
}

TEST_F(EditorControlsControllerTest, AlignChildrenSkipsFilteredChildrenAndRedrawsOnesAlreadyInPlace)
{
    const auto panel = MainPanel({6, 10});
    const auto first = Child(panel, ControlType::Button, {1, 1}, {2, 1}, "a");
    const auto skipped = Child(panel, ControlType::Label, {5, 5}, {2, 1}, "b");
    const auto last = Child(panel, ControlType::Button, {1, 5}, {2, 1}, "c");
    int notified = 0;
    auto subscription = first->Position().Subscribe([&](const engine::Vector2&) { ++notified; });
    // Subscribing may itself report the current value, so the count is reset to cover the
    // alignment alone.
    notified = 0;
    EditorControlsController::AlignChildren(panel, [&](const auto& child) { return child != skipped; });
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(skipped->Position().Value(), engine::Vector2(5, 5));
    // The filtered child takes no place in the sequence, so last follows first directly at column
    // 1 + 2 = 3.
    EXPECT_EQ(last->Position().Value(), engine::Vector2(3, 1));
}

TEST_F(EditorControlsControllerTest, AMovedMasterTakesItsSlavesAlong)
{
    const auto panel = MainPanel({10, 10});
    const auto source = Child(panel, ControlType::Panel, {1, 1}, {4, 4}, "source");
    source->ResizeInner({4, 4});
    const auto target = Child(panel, ControlType::Panel, {5, 1}, {4, 4}, "target");
    target->ResizeInner({4, 4});
    const auto master = Child(source, ControlType::Button, {1, 1}, {1, 1}, "master");
    master->SetRole(Role::Master);
    const auto slave = Child(source, ControlType::Button, {2, 1}, {1, 1}, "slave");
    slave->SetRole(Role::Slave);
    // Made without a facade, so it takes no room in the grid, and it must still follow the master.
    const auto bare = controls.Create(ControlType::Button, widget, source, Role::Slave);
    bare->SetUid("bare");
    // Has Role::None in the same parent as the slaves, so it shows that being a sibling is not
    // enough to be moved along.
    const auto other = Child(source, ControlType::Button, {3, 1}, {1, 1}, "other");

    EditorTest::RecordingSorter sorter;
    EditorControlsController sorting{grid, propertyController, models, nullptr, nullptr, &sorter};
    // The master goes to the requested (2,2). The slaves have the role but no master set
    // explicitly, and they still have to change parent with it.
    sorting.ChangeControlParent(master, target, engine::Vector2{2, 2});
    EXPECT_EQ(master->ParentControl(), target);
    EXPECT_EQ(master->Position().Value(), engine::Vector2(2, 2));
    EXPECT_EQ(slave->ParentControl(), target);
    EXPECT_EQ(bare->ParentControl(), target);
    EXPECT_EQ(other->ParentControl(), source);
    EXPECT_EQ(sorter.sorted, std::vector<std::string>{"target"}) << "the moved list laid out again in item order, once";

    sorting.ChangeControlParent(other, target, engine::Vector2{4, 4});
    EXPECT_EQ(sorter.sorted.size(), 1u) << "a control of no list moves alone";
}

TEST_F(EditorControlsControllerTest, AMainPanelIsResizedOnlyWhenItsGridIsSmallerThanAsked)
{
    const auto plain = controller.CreateWidgetMainPanel(widget);
    ASSERT_EQ(plain->GetControlType(), ControlType::MainPanel);
    EXPECT_EQ(plain->Uid().size(), 8u);
    // The default size is read from the first panel instead of being written down, so the test
    // holds whatever that default is.
    const GSize standard = plain->InnerSize().Value();
    // Asking for one column and one row less than the default leaves it alone, while 3 columns
    // more widens the grid to exactly that width.
    EXPECT_EQ(controller.CreateWidgetMainPanel(widget, {standard.width - 1, standard.height - 1})->InnerSize().Value(), standard);
    EXPECT_EQ(controller.CreateWidgetMainPanel(widget, {standard.width + 3, standard.height})->InnerSize().Value().width, standard.width + 3);
}

} // namespace
} // namespace EditorControlsControllerTest

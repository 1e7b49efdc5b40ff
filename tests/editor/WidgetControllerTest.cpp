// The layout editor's widget controller: new empty widgets, their names, order and facades.
#include "editor/controllers/WidgetController.h"

#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/logging/ILogger.h"
#include "app/widgets/ModeFixture.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/enums/EntityLifetimeState.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeDataFinder.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/facades/LayoutFacade.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Appends instead of adding a literal to a string: GCC 12 warns falsely on the latter.
std::string Numbered(std::string prefix, int n)
{
    // The prefix is taken by value, so appending changes a copy: Numbered("w", 3) gives "w3".
    prefix += std::to_string(n);
    return prefix;
}

using PVA::Core::Models::EntityLifetimeState;
using PVA::Core::Models::PropertyType;

// The attribute factory needs a logger; this one drops whatever it is given.
struct QuietLogger final : PVA::Core::Services::ILogger {
    void Log(const PVA::Core::Services::LogMessage&) override {}
    void LogException(const std::exception&) override {}
    void LogError(const PVA::Core::Services::LogMessage&) override {}
    void LogWarning(const PVA::Core::Services::LogMessage&) override {}
};

// Ignores the requested size and returns a bare widget model, so what a test finds on the widget
// was put there by the controller.
class PlainWidgets final : public PVA::Core::Models::WidgetModel::Factory {
public:
    std::shared_ptr<PVA::Core::Models::WidgetModel> Create(PVA::Core::Models::GSize) override
    {
        return std::make_shared<PVA::Core::Models::WidgetModel>();
    }
};

// Fails after the widget is in the layout, as a broken main-panel step would.
class FailingControls final : public PVA::Core::Models::ControlModel::Factory {
public:
    std::shared_ptr<PVA::Core::Models::ControlModel> Create(PVA::Core::Models::ControlType, const std::shared_ptr<PVA::Core::Models::IWidget>&,
        const std::shared_ptr<PVA::Core::Models::IEntityModel>&, PVA::Control::Dynamic::ControlRole) override
    {
        throw std::runtime_error("no controls");
    }
};

// Reads the whole file into a string. A missing file gives an empty string and no error here, so
// the trouble would show only when the text is parsed.
std::string Fixture(const std::string& name)
{
    std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "tests" / "fixtures" / "macrotypes" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Builds a WidgetController from real property, attribute and control factories and loads the
// main-panel macrotype from a fixture file. The layout and the Add, SetMode and Render helpers
// come from the base fixture.
class WidgetControllerTest : public ModeTest::ModeFixture {
protected:
    // The mode fixture's composition plus the orientation machine the main panel's size reads.
    void SetUp() override
    {
        layout->SetUid("L");
        container.Bind<engine::Application>().FromInstance(application);
        container.Bind<engine::Scene>().FromInstance(scene);
        container.BindFactory<PVA::Core::States::AppOrientationState::Factory>().FromFactory<PVA::Core::States::AppOrientationState::CustomFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppOrientationStateController>().AsSingle();
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<ModeTest::PlainModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        // The bindings above have to be made before the composition is finished. The state manager
        // gets the container next, and the mode is set only after that.
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
        // The macrotype catalogue is static, so leftovers from another test are dropped first.
        // Parsing must follow the reset, or the reset would wipe what was just stored.
        ResetCatalogue();
        manager.Parser().ParseAndStore(Fixture("widget-main-panel.json"));
        SetMode(ModeTest::AppModeType::View);
        Render();
    }
    // The layout facade is disposed while the base fixture is still up; the base's own clean-up
    // runs last.
    void TearDown() override
    {
        layoutFacade->Dispose();
        ResetCatalogue();
        ModeFixture::TearDown();
    }
    // Clears the finder's caches together with the stored macrotypes, so that a lookup cannot
    // return an entry from before the reset.
    static void ResetCatalogue()
    {
        PVA::Network::ControlMacrotypeDataDistributor::ResetMacrotypes();
        PVA::Network::ControlMacrotypeDataFinder::ClearCaches();
    }
    void Name(const std::shared_ptr<WidgetTest::WidgetModel>& widget, const std::string& name) { widget->SetName(name); }

    // The order of these members matters: the scheduler is built on the clock, the application and
    // the scene on the scheduler, and the controller further down on the factories. Members are
    // built from top to bottom and destroyed in reverse.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    engine::Scene scene{scheduler};
    engine::Container factories;
    PlainWidgets widgets;
    PVA::Core::Models::ControlModel::CustomFactory controls{factories, nullptr};
    PVA::Core::Models::Property::CustomFactory properties;
    QuietLogger logger;
    PVA::Core::Models::Attribute::CustomFactory attributes{logger};
    PVA::GUI::WidgetFacade::Factory facades;
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, ""};
    // Takes the widget, control, property, attribute and facade factories, so a test can swap a
    // single one, as the failing-controls test does.
    PVA::Core::Controllers::WidgetController controller{widgets, controls, properties, attributes, facades};
    std::shared_ptr<PVA::GUI::LayoutFacade> layoutFacade = std::make_shared<PVA::GUI::LayoutFacade>(layout);
};

TEST_F(WidgetControllerTest, EmptyWidgetIsANewTemporaryWidgetWithMainPanelAndFacade)
{
    // The two widgets of this layout have orders 3.5 and 7, so the new one gets 7 + 1 = 8.
    // Counting the widget added with "L2" would give 41.
    Add("a", 3.5f);
    Add("b", 7);
    Add("pinned", 40, "L2");
    const auto facade = controller.CreateEmptyWidget(layout, layoutFacade);
    ASSERT_NE(facade, nullptr);
    const auto widget = std::dynamic_pointer_cast<PVA::Core::Models::IWidget>(facade->Model());
    ASSERT_NE(widget, nullptr);

    // Eleven characters are "tmp" followed by eight lower-case hex digits.
    ASSERT_EQ(widget->Uid().size(), 11u);
    EXPECT_EQ(widget->Uid().substr(0, 3), "tmp");
    for (const char c : widget->Uid().substr(3)) {
        // isxdigit accepts capitals too, hence the second test. The casts are needed because
        // passing a negative char to these functions is undefined.
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(c))) << widget->Uid();
    }
    EXPECT_EQ(widget->Name(), "Widget 1");
    EXPECT_EQ(widget->Description(), "");
    EXPECT_EQ(widget->EntityLifetimeState(), EntityLifetimeState::New);
    EXPECT_TRUE(widget->IsTemporary());
    EXPECT_FLOAT_EQ(widget->SortingOrder(), 8) << "pinned widgets do not count";
    EXPECT_EQ(widget->GetLayout(), layout);

    // The facade tree has to mirror the model: the parent link, the layout facade's child list and
    // the model's own link to its facade must agree on one object.
    EXPECT_EQ(facade->Parent(), layoutFacade);
    ASSERT_EQ(layoutFacade->Children().size(), 1u);
    EXPECT_EQ(layoutFacade->Children().front(), facade);
    EXPECT_EQ(std::static_pointer_cast<PVA::GUI::EntityFacade>(widget->Facade()), facade);

    ASSERT_EQ(widget->Children().size(), 1u);
    const auto panel = widget->GetMainPanel();
    ASSERT_NE(panel, nullptr);
    // The panel's uid is eight characters long, without room for the three-letter prefix the
    // widget's uid carries.
    EXPECT_EQ(panel->Uid().size(), 8u);
    EXPECT_EQ(panel->InnerSize().Value(), PVA::Core::Models::GSize(17, 5));
    ASSERT_FALSE(panel->Properties().empty()) << "the main-panel macrotype was applied";
    EXPECT_EQ(panel->Properties().front()->GetPropertyType(), PropertyType::Background);
    ASSERT_FALSE(widget->Properties().empty()) << "the widget macrotype was applied";
    EXPECT_EQ(widget->Properties().front()->GetPropertyType(), PropertyType::General);
}

TEST_F(WidgetControllerTest, SortingOrderIsAtLeastOne)
{
    // One above -4 would be -3; the result is held at 1 instead.
    Add("neg", -4);
    const auto facade = controller.CreateEmptyWidget(layout, layoutFacade);
    ASSERT_NE(facade, nullptr);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<PVA::Core::Models::IWidget>(facade->Model())->SortingOrder(), 1);
}

TEST_F(WidgetControllerTest, GeneratedNameSkipsTakenNamesOrdinally)
{
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    };
    // The lowest free number wins, so {"Widget 1", "Widget 3"} gives "Widget 2", and the order of
    // the names does not matter. Case does: "widget 1" leaves "Widget 1" free, and an empty name
    // takes nothing.
    const std::vector<Case> cases{
        {{}, "Widget 1"},
        {{"Widget 1", "Widget 3"}, "Widget 2"},
        {{"widget 1", ""}, "Widget 1"},
        {{"Widget 2", "Widget 1"}, "Widget 3"},
    };
    for (const auto& c : cases) {
        // Loops over a copy of the child list, because RemoveWidget changes the list itself.
        for (const auto& widget : std::vector(layout->Children())) {
            layout->RemoveWidget(widget);
        }
        int n = 0;
        for (const auto& name : c.names) {
            // The counter restarts for each case, giving uids w0, w1 and so on, distinct within
            // the case.
            Name(Add(Numbered("w", n++)), name);
        }
        // The function is static and takes no layout, so it finds the taken names by itself.
        EXPECT_EQ(PVA::Core::Controllers::WidgetController::GenerateWidgetName(), c.expected) << c.expected;
    }
}

TEST_F(WidgetControllerTest, GeneratedNameIsEmptyWhenAllAreTaken)
{
    // The bound is inclusive: the last candidate, "Widget " plus MaxGeneratedNames, must be taken
    // as well or it would be returned.
    for (int n = 1; n <= PVA::Core::Controllers::WidgetController::MaxGeneratedNames; ++n) {
        Name(Add(Numbered("w", n)), Numbered("Widget ", n));
    }
    // The search gives up with an empty string and does not go on to a higher number, so a caller
    // has to expect an unnamed result.
    EXPECT_EQ(PVA::Core::Controllers::WidgetController::GenerateWidgetName(), "");
}

// The exception from the control factory does not leave CreateEmptyWidget; the caller sees a null
// facade. The model is not rolled back, so the layout keeps the temporary widget without a facade.
TEST_F(WidgetControllerTest, FailingModelStepGivesNoneAndLeavesWidgetInLayout)
{
    FailingControls failing;
    PVA::Core::Controllers::WidgetController broken{widgets, failing, properties, attributes, facades};
    EXPECT_EQ(broken.CreateEmptyWidget(layout, layoutFacade), nullptr);
    ASSERT_EQ(layout->Children().size(), 1u);
    EXPECT_EQ(layout->Children().front()->Uid().substr(0, 3), "tmp");
    EXPECT_TRUE(layoutFacade->Children().empty()) << "no facade for a failed widget";
}

TEST_F(WidgetControllerTest, CreateModelKeepsAGivenUid)
{
    // A given uid is used as it stands and the widget goes to the end of the layout. Without one,
    // CreateModel makes eight characters, whereas CreateEmptyWidget yields eleven with its prefix.
    const auto widget = controller.CreateModel(layout, "abc12345");
    EXPECT_EQ(widget->Uid(), "abc12345");
    EXPECT_EQ(layout->Children().back(), widget);
    EXPECT_EQ(controller.CreateModel(layout)->Uid().size(), 8u);
}

} // namespace

/*
 * Drives a layout through mode changes, rendering and activation, and checks which widget name the
 * service under test reports afterwards. The service is a fixture member built on the fixture's
 * pva, so it exists before a test body makes its first change.
 */
#include "app/widgets/ModeFixture.h"

#include "app/editing/WidgetNameService.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"

namespace ModeTest {
namespace {

class WidgetNameServiceTest : public ModeFixture {
protected:
    PVA::Core::Services::WidgetNameService names{pva};
};

TEST_F(WidgetNameServiceTest, RemembersTheLastViewModeActivation)
{
    EXPECT_FALSE(names.LastActiveWidget().has_value());
    SetMode(AppModeType::View);
    Add("a");
    Add("b");
    Render();
    layout->SetActiveWidget(1);
    EXPECT_EQ(names.LastActiveWidget(), std::optional<std::string>("b"));
}

TEST_F(WidgetNameServiceTest, EditorModeActivationsAreIgnored)
{
    SetMode(AppModeType::View);
    Add("a");
    Add("b");
    Render();
    layout->SetActiveWidget(0);
    SetMode(AppModeType::Editor);
    // Index 1 is "b", so if this call or the event below counted in Editor mode, the answer would
    // turn from "a" to "b".
    layout->SetActiveWidget(1);
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_EQ(names.LastActiveWidget(), std::optional<std::string>("a"));
}

TEST_F(WidgetNameServiceTest, ALayoutBecomingActiveRemembersItsActiveWidget)
{
    SetMode(AppModeType::View);
    Add("a");
    layout->SetActiveWidget(0); // not rendered yet: nothing to remember
    EXPECT_FALSE(names.LastActiveWidget().has_value());
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_FALSE(names.LastActiveWidget().has_value());
    // The same event is raised before and after this call, so rendering alone makes the difference
    // between no name and "a".
    Render();
    PVA::Core::Signals::LayoutActiveEvent::Invoke({});
    EXPECT_EQ(names.LastActiveWidget(), std::optional<std::string>("a"));
}

} // namespace
} // namespace ModeTest

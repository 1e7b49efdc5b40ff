#include "runtime/services/WidgetFocusedService.h"

#include "model/events/LayoutEvents.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PVA::Core::Models;
using PVA::Core::States::AppModeType;
using PVA::Scripts::Core::Services::Widget::WidgetFocusedService;

// A widget of a layout with a Focused and a Text attribute in its General property.
class WidgetFocusedServiceTest : public ::testing::Test {
protected:
    WidgetFocusedServiceTest()
    {
        layout->SetUid("layout-1");
        widget->SetParent(layout);
        layout->AddChild(widget);
        focused = WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Focused, DynamicValue(false));
        other = WidgetTest::AddAttribute(widget, PropertyType::General, AttributeType::Text, DynamicValue(std::string("a")));
    }
    static void Set(const std::shared_ptr<IAttribute>& attribute, DynamicValue value)
    {
        attribute->SetValue(ModelTest::Holder(std::move(value)), false);
    }

    std::optional<AppModeType> mode = AppModeType::View;
    std::vector<std::string> requests;
    WidgetFocusedService service{[this] { return mode; },
                                 [this](const std::string& widgetUid, const std::string& layoutUid) { requests.push_back(widgetUid + "@" + layoutUid); }};
    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::shared_ptr<WidgetModel> widget = WidgetTest::NewWidget("widget-1");
    std::shared_ptr<IAttribute> focused;
    std::shared_ptr<IAttribute> other;
};

TEST_F(WidgetFocusedServiceTest, FocusingAWidgetInViewModeAsksForItOnceAndNothingElseDoes)
{
    service.Initialize();
    PVA::Core::Signals::WidgetCreatedEvent::Invoke(std::shared_ptr<IWidget>(widget));
    Set(focused, DynamicValue(true));
    EXPECT_EQ(requests, std::vector<std::string>{"widget-1@layout-1"});
    Set(other, DynamicValue(std::string("b")));  // Focused is still true
    Set(focused, DynamicValue(false));
    mode = AppModeType::Editor;
    Set(focused, DynamicValue(true));
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(WidgetFocusedServiceTest, WidgetsCreatedBeforeItOrAfterItsDisposalAreNotFollowed)
{
    PVA::Core::Signals::WidgetCreatedEvent::Invoke(std::shared_ptr<IWidget>(widget));
    service.Initialize();
    Set(focused, DynamicValue(true));
    EXPECT_TRUE(requests.empty());
    auto later = WidgetTest::NewWidget("widget-2");
    const auto laterFocused = WidgetTest::AddAttribute(later, PropertyType::General, AttributeType::Focused, DynamicValue(false));
    PVA::Core::Signals::WidgetCreatedEvent::Invoke(std::shared_ptr<IWidget>(later));
    service.Dispose();
    Set(laterFocused, DynamicValue(true));
    EXPECT_TRUE(requests.empty());
}

} // namespace

#pragma once

#include "model/widgets/WidgetTestKit.h"

#include "network/models/LegacyNetworkControlPropertyModel.h"

#include <memory>
#include <string>

namespace DynamicTest {

using namespace PVA::Core::Models;
using Push = PVA::Network::LegacyNetworkControlPropertyModel;

// An array push of a label text to the control, as the network client builds it.
inline std::shared_ptr<Push> TextPush(const std::string& controlUid, const std::string& value, const std::string& widgetUid = "w1",
                                      PropertyType property = PropertyType::Text, AttributeType attribute = AttributeType::Text)
{
    auto push = std::make_shared<Push>();
    push->ControlUID = controlUid;
    push->PropertyType = property;
    push->AttributeType = attribute;
    push->ControlAttributeType = PVA::Network::ControlAttributeType::Array;
    push->LegacyParamItem = NetworkCore::ControlParamItem("layout", widgetUid, controlUid, "Label", "cp", "Text.Text", value, "string[]");
    return push;
}

// A JSON list of item objects with these ids, values "v<id>".
inline std::string Items(std::initializer_list<std::string> ids, const std::string& deleted = "")
{
    std::string json = "[";
    for (const auto& id : ids) {
        json += (json.size() > 1 ? "," : "") + std::string("{\"id\":\"") + id + "\",\"value\":\"v" + id + "\",\"hash\":\"h" + id +
                "\",\"delete\":" + (id == deleted ? "true" : "false") + "}";
    }
    return json + "]";
}

// A cloneable panel with a label inside it, under a main panel of a widget.
struct ClusterTree {
    std::shared_ptr<WidgetModel> widget;
    std::shared_ptr<DefaultControlModel> mainPanel;
    std::shared_ptr<WidgetTest::TypedControl> master;
    std::shared_ptr<WidgetTest::TypedControl> label;

    // Uids "cell" and "cell-label" after the prefix; the main panel is 6 cells wide.
    explicit ClusterTree(const std::string& prefix = "")
        : widget(WidgetTest::NewWidget(prefix + "w1")), mainPanel(WidgetTest::AddMainPanel(widget, prefix + "main")),
          master(WidgetTest::NewTyped(prefix + "cell", ControlType::Panel)), label(WidgetTest::NewTyped(prefix + "cell-label", ControlType::Label))
    {
        mainPanel->ResizeInner({6, 10});
        master->SetParentWidget(widget);
        master->SetParent(mainPanel);
        mainPanel->AddChild(master);
        label->SetParentWidget(widget);
        label->SetParent(master);
        master->AddChild(label);
        WidgetTest::AddAttribute(label, PropertyType::Text, AttributeType::Text, DynamicValue(std::string("none")));
        master->SetCloneable(true);
    }
};

} // namespace DynamicTest

#pragma once

#include "model/widgets/WidgetTestKit.h"

#include "engine/container/Container.h"
#include "foundation/utils/EnumUtils.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/factory/ControlModelCustomFactory.h"
#include "model/layouts/ApplicationLayoutModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace ModelTest {

inline nlohmann::json ReadJsonFixture(const std::string& name)
{
    std::ifstream file(std::string(PVA_SOURCE_DIR) + "/tests/fixtures/" + name);
    return nlohmann::json::parse(file);
}

inline engine::Vector2 VectorOf(const nlohmann::json& pair)
{
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Builds a layout fixture through the model's own factory and constructors, as the layout
// decoder will. A control node may carry "innerSize", "text" and "hidden". A widget whose main
// panel carries "landscape" (its own "position", "outerSize", "innerSize") has both placements
// stored on every shown control, as a desktop's record does; a control without it is placed alike.
class LayoutFixtureBuilder {
public:
    std::shared_ptr<LayoutModel> Build(const nlohmann::json& fixture)
    {
        auto layout = std::make_shared<ApplicationLayoutModel>();
        layout->SetUid(fixture.at("uid"));
        for (const auto& node : fixture.at("widgets")) {
            auto widget = WidgetTest::NewWidget(node.at("uid"), node.at("sortingOrder").get<float>(), node.at("pinned"));
            widget->SetName(node.at("name"));
            widget->SetParent(layout);
            layout->AddChild(widget);
            for (const auto& control : node.at("controls")) {
                Control(control, widget, widget, control.contains("landscape"));
            }
        }
        return layout;
    }

private:
    // The node's placement (or its "landscape" one, falling back on its own) given to the control.
    static void Place(ControlModel& control, const nlohmann::json& node, bool landscape)
    {
        const auto& place = landscape && node.contains("landscape") ? node.at("landscape") : node;
        control.Position().SetValue(VectorOf(place.at("position")));
        control.OuterSize().SetValue(GSize(VectorOf(place.at("outerSize"))));
        if (place.contains("innerSize")) {
            control.ResizeInner(GSize(VectorOf(place.at("innerSize"))));
        }
    }
    void Control(const nlohmann::json& node, const std::shared_ptr<WidgetModel>& widget, const std::shared_ptr<IEntityModel>& parent,
                 bool bothPlacements)
    {
        const auto type = MerrowinLab::EnumUtils::TryParse<ControlType>(node.at("type").get<std::string>());
        ASSERT_TRUE(type.has_value()) << node.at("type");
        const auto control = factory_.Create(*type, widget, parent, PVA::Control::Dynamic::ControlRole::None);
        control->SetUid(node.at("uid"));
        // A hidden control keeps no placement: the editor hides it in either orientation.
        if (bothPlacements && !node.value("hidden", false)) {
            using PVA::Core::States::ApplicationOrientation;
            Place(*control, node, true);
            control->OrientationProperties()->CopyFrom(*control, ApplicationOrientation::L);
            Place(*control, node, false);
            control->OrientationProperties()->CopyFrom(*control, ApplicationOrientation::P);
        } else {
            Place(*control, node, false);
        }
        if (node.contains("text")) {
            WidgetTest::AddAttribute(control, PropertyType::Text, AttributeType::Text, node.at("text").get<std::string>());
        }
        if (node.value("hidden", false)) {
            control->SetVisibility(false);
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            Control(child, widget, control, bothPlacements);
        }
    }

    engine::Container container_;
    ControlModel::CustomFactory factory_{container_, nullptr};
};

} // namespace ModelTest

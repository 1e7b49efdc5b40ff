/*
 * Builds a whole layout from the JSON fixture and compares the model with that same JSON, node by
 * node, then sorts, clones and disposes it. ExpectWidget checks a widget's own fields and hands
 * its top controls to ExpectNode, which recurses through the children. Since widgets are looked up
 * by uid, the same comparison serves the layout as built and the clones taken after sorting.
 */
#include "model/layouts/LayoutFixtureBuilder.h"

#include <vector>

using namespace ModelTest;
using namespace WidgetTest;
using Json = nlohmann::json;

namespace {

Json ReadFixture()
{
    return ReadJsonFixture("layout.json");
}

using FixtureBuilder = LayoutFixtureBuilder;

// Compares one control and its subtree with its fixture node.
void ExpectNode(const Json& node, const std::shared_ptr<ControlModel>& control, const std::shared_ptr<ControlModel>& parent,
                int level)
{
    const std::string uid = node.at("uid");
    SCOPED_TRACE(uid);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Uid(), uid);
    EXPECT_EQ(EnumText(control->GetControlType()), node.at("type").get<std::string>());
    EXPECT_EQ(control->ParentControl(), parent);
    EXPECT_EQ(control->NestingLevel().Value(), level);
    EXPECT_EQ(control->Position().Value(), VectorOf(node.at("position")));
    EXPECT_EQ(control->OuterSize().Value(), GSize(VectorOf(node.at("outerSize"))));
    if (node.contains("text")) {
        const auto property = control->GetProperty(PropertyType::Text);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->GetAttribute(AttributeType::Text)->GetValue<std::string>(), node.at("text").get<std::string>());
    }
    const auto children = node.value("children", Json::array());
    // The assertion leaves this call when the counts differ, so the loop below cannot index past
    // either list.
    ASSERT_EQ(control->GetChildrenCount(), static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        ExpectNode(children[i], control->Children()[i], control, level + 1);
    }
}

void ExpectWidget(const Json& node, const IWidget& widget)
{
    EXPECT_EQ(widget.Uid(), node.at("uid").get<std::string>());
    EXPECT_EQ(widget.Name(), node.at("name").get<std::string>());
    EXPECT_EQ(widget.SortingOrder(), node.at("sortingOrder").get<float>());
    EXPECT_EQ(widget.PinnedLayoutUid()->Value(), node.at("pinned").get<std::string>());
    const auto& controls = node.at("controls");
    ASSERT_EQ(widget.Children().size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Top controls sit directly in the widget, so they have no parent control and start at
        // level 1; their children are expected at level 2.
        ExpectNode(controls[i], widget.Children()[i], nullptr, 1);
    }
}

const Json& WidgetNode(const Json& fixture, const std::string& uid)
{
    for (const auto& node : fixture.at("widgets")) {
        if (node.at("uid") == uid) {
            return node;
        }
    }
    // A widget with an unknown uid ends the test with an exception, as there is no node to return
    // a reference to.
    throw std::out_of_range(uid);
}

} // namespace

TEST(LayoutFixtureTest, BuildsSortsClonesAndDisposesAWholeLayout)
{
    const auto fixture = ReadFixture();
    FixtureBuilder builder;
    const auto layout = builder.Build(fixture);
    ASSERT_EQ(layout->GetChildrenCount(), 3);
    for (const auto& widget : layout->Children()) {
        SCOPED_TRACE(widget->Uid());
        ExpectWidget(WidgetNode(fixture, widget->Uid()), *widget);
        EXPECT_EQ(widget->GetLayout(), layout);
    }

    // The active widget is remembered as an object, because sorting may change the index it was
    // chosen by.
    layout->SetActiveWidget(1);
    const auto active = layout->GetActiveWidget();
    layout->SortWidgets();
    std::vector<std::string> order;
    for (const auto& widget : layout->Children()) {
        order.push_back(widget->Uid());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"w-desk", "w-media", "w-keys"}));
    EXPECT_EQ(layout->GetActiveWidget(), active);
    EXPECT_EQ(layout->FindChildByUID("d-mail")->Uid(), "d-mail");

    // Every widget's clone is the same tree in new nodes.
    std::vector<std::shared_ptr<IWidget>> clones;
    for (const auto& widget : layout->Children()) {
        SCOPED_TRACE(widget->Uid());
        clones.push_back(widget->Clone());
        ExpectWidget(WidgetNode(fixture, widget->Uid()), *clones.back());
        EXPECT_NE(clones.back()->GetMainPanel(), widget->GetMainPanel());
    }

    // The controls are gathered before Dispose, and the shared pointers keep them alive so their
    // disposed state can still be read.
    std::vector<std::shared_ptr<ControlModel>> controls;
    layout->ChildControls_Iterate([&](const auto& control) { controls.push_back(control); });
    EXPECT_EQ(controls.size(), 24u);
    layout->Dispose();
    for (const auto& control : controls) {
        EXPECT_TRUE(control->IsDisposed()) << control->Uid();
    }
    // Clones do not belong to the layout's list, so its disposal must not reach them, and each is
    // disposed by itself.
    for (const auto& clone : clones) {
        EXPECT_FALSE(clone->GetMainPanel()->IsDisposed());
        clone->Dispose();
    }
}

// The small form views on the headless scene: an array item's input takes the content type it is
// given, clearing the create-preset form leaves nothing of its last use, and a copy of a layout
// preset thumbnail holds its own parts.
#include "DropdownParts.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "menus/forms/ArrayItemInputView.h"
#include "menus/forms/CreatePresetPanelView.h"
#include "menus/presets/LayoutPresetView.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/dropdown/DropdownInputList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SmallFormViewsTest {
namespace {

using engine::InputContentType;

// Puts together small form views from bare scene objects, acts on them and reads their parts back.
// The helpers make the objects, input fields and dropdown that a view refers to, and each test
// wires them into the view by hand before using it. The tests cover setting a content type,
// clearing a filled form and copying a thumbnail with its children.
class SmallFormViews : public ::testing::Test {
protected:
    // Without a parent the object goes under the root canvas. The size is set so that the parts
    // have an area of their own.
    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr)
    {
        auto& object = harness_.GetScene().CreateObject(name, parent ? parent : &harness_.RootCanvas());
        object.Transform().SetSizeDelta({400, 60});
        return object;
    }
    engine::InputField& Input(const std::string& name)
    {
        auto& field = Object(name);
        field.AddComponent<engine::Image>();
        auto& input = field.AddComponent<engine::InputField>();
        // The text part is a child of the field, and the input is told of it explicitly.
        input.SetTextComponent(&Object("Text", &field).AddComponent<engine::Text>());
        return input;
    }
    PVA::GUI::DropdownInputList& Dropdown()
    {
        auto& object = Object("Categories");
        // The object stays inactive until its parts and text input are wired, so that code run on
        // activation does not meet a half-built dropdown.
        object.SetActive(false);
        auto& list = object.AddComponent<PVA::GUI::DropdownInputList>();
        pva_test::WireDropdownParts(harness_.GetScene(), harness_.RootCanvas(), list);
        list._textInput = Input("Category");
        object.SetActive(true);
        return list;
    }

    engine::SceneHarness harness_;
};

TEST_F(SmallFormViews, ArrayItemInputTakesTheGivenContentType)
{
    auto& view = Object("ArrayItem").AddComponent<PVA::GUI::ArrayItemInputView>();
    view.CaptionInput = Input("Caption");
    // One view goes through all three types, so each call must replace the type before it.
    // Standard comes last to show that a number type does not stick.
    for (const auto type : {InputContentType::IntegerNumber, InputContentType::DecimalNumber, InputContentType::Standard}) {
        view.Init(type);
        EXPECT_EQ(view.CaptionInput.Get()->ContentType(), type);
    }
}

TEST_F(SmallFormViews, ClearingTheCreatePresetFormEmptiesItsInputsCategoriesAndSubmitHandlers)
{
    auto& view = Object("CreatePreset").AddComponent<PVA::GUI::CreatePresetPanelView>();
    view.NameInput = Input("Name");
    view.DescriptionInput = Input("Description");
    view.CategoryDropdown = Dropdown();
    view.SubmitButton = Object("Submit").AddComponent<PVA::GUI::Button>();
    view.NameInput.Get()->SetText("Volume row");
    view.DescriptionInput.Get()->SetText("Three sliders");
    view.CategoryDropdown.Get()->Initialize({"Audio", "Video"}, "", true);
    harness_.Step();
    // Two names give three entries, so Initialize adds one of its own. The counts are asserted
    // before clearing because finding an empty list afterwards proves nothing unless it was
    // filled.
    ASSERT_EQ(view.CategoryDropdown.Get()->Data().size(), 3u);
    ASSERT_EQ(view.CategoryDropdown.Get()->ActiveItems().size(), 3u);
    int submitted = 0;
    // Both subscriptions are kept in variables up to the end of the test. If they were dropped
    // here, the count of zero below could come from that and not from Clear.
    auto first = view.SubmitButton.Get()->OnClick.Subscribe([&] { ++submitted; });
    auto second = view.SubmitButton.Get()->OnClick.Subscribe([&] { ++submitted; });

    view.Clear();
    // Pressed after the clearing: had Clear missed one of the two handlers, submitted would be 1.
    view.SubmitButton.Get()->OnClick.Invoke();

    EXPECT_EQ(view.NameInput.Get()->GetText(), "");
    EXPECT_EQ(view.DescriptionInput.Get()->GetText(), "");
    EXPECT_TRUE(view.CategoryDropdown.Get()->Data().empty());
    EXPECT_TRUE(view.CategoryDropdown.Get()->ActiveItems().empty());
    EXPECT_EQ(submitted, 0);
}

TEST_F(SmallFormViews, ACopiedLayoutPresetHoldsItsOwnPartsAndTheSameLayout)
{
    auto& thumbnail = Object("LayoutPreset");
    auto& view = thumbnail.AddComponent<PVA::GUI::LayoutPresetView>();
    view.Model = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    // Image and text sit on child objects, while the event trigger sits on the thumbnail itself,
    // so the copy has to re-aim references of both kinds.
    view.Image = Object("Image", &thumbnail).AddComponent<engine::Image>();
    view.Text = Object("Text", &thumbnail).AddComponent<PVA::GUI::UiLabel>();
    view.OnTouchDown = thumbnail.AddComponent<engine::EventTrigger>();

    auto& copy = harness_.GetScene().Instantiate(view, &harness_.RootCanvas());

    // The model is shared, not cloned: both views point to the same layout object.
    EXPECT_EQ(copy.Model, view.Model);
    ASSERT_NE(copy.Image.Get(), nullptr);
    ASSERT_NE(copy.Text.Get(), nullptr);
    ASSERT_NE(copy.OnTouchDown.Get(), nullptr);
    // A copy that kept the original's pointers would pass the null checks above, yet a change to
    // its image or label would alter the original thumbnail.
    EXPECT_NE(copy.Image.Get(), view.Image.Get());
    EXPECT_NE(copy.Text.Get(), view.Text.Get());
    EXPECT_NE(copy.OnTouchDown.Get(), view.OnTouchDown.Get());
    // Being different from the original's parts is not enough; the image must hang under the
    // copy's own object and the trigger must sit on it.
    EXPECT_EQ(copy.Image.Get()->Owner().Parent(), &copy.Owner());
    EXPECT_EQ(&copy.OnTouchDown.Get()->Owner(), &copy.Owner());
}

} // namespace
} // namespace SmallFormViewsTest

// The caption adapters: which one an object gets, and what each does with texts and sizes.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "presentation/text/DefaultText.h"
#include "presentation/text/ITextExtensions.h"
#include "presentation/text/InputFieldText.h"
#include "presentation/text/UiLabelText.h"
#include "presentation/text/UiTextText.h"
#include "toolkit/gui/UiLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PVA::GUI;

class TextAdapterTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    // The scheduler takes the clock and the scene takes the scheduler, so the declaration order is
    // also the required build order.
    engine::Scheduler scheduler{clock};
    engine::Scene scene{scheduler};
};

TEST_F(TextAdapterTest, EachComponentKindGetsItsAdapter)
{
    auto& label = scene.CreateObject("label");
    label.AddComponent<UiLabel>();
    auto& plain = scene.CreateObject("plain");
    plain.AddComponent<engine::Text>();
    auto& input = scene.CreateObject("input");
    // This object carries a Text as well as an InputField, so the lookup has to prefer the input
    // field over the plain text beside it.
    input.AddComponent<engine::InputField>().SetTextComponent(&input.AddComponent<engine::Text>());
    auto& none = scene.CreateObject("none");

    EXPECT_TRUE(dynamic_cast<UiLabelText*>(ITextExtensions::GetTextAttribute(&label, true).get()));
    EXPECT_TRUE(dynamic_cast<InputFieldText*>(ITextExtensions::GetTextAttribute(&input, true).get()));
    const auto plainText = ITextExtensions::GetTextAttribute(&plain, true);
    // The first cast would also accept a class derived from UiTextText, so the second one rules
    // out the label's adapter.
    EXPECT_TRUE(dynamic_cast<UiTextText*>(plainText.get()) && !dynamic_cast<UiLabelText*>(plainText.get()));
    EXPECT_TRUE(dynamic_cast<DefaultText*>(ITextExtensions::GetTextAttribute(&none, true).get()));
    // A null object gets the same do-nothing adapter as an object without a text component, so
    // callers need no null check on the result.
    EXPECT_TRUE(dynamic_cast<DefaultText*>(ITextExtensions::GetTextAttribute(nullptr, true).get()));
}

TEST_F(TextAdapterTest, TheKitsLabelTellsItsTextListenersButSetsItsSizeSilently)
{
    auto& object = scene.CreateObject("label");
    auto& label = object.AddComponent<UiLabel>();
    std::vector<std::string> texts;
    std::vector<int> sizes;
    std::vector<int> silentSizes;
    // The subscriptions are declared after the vectors their callbacks write to, so they are
    // destroyed before them.
    const auto a = label.SubscribeToTextChange([&](const std::string& text) { texts.push_back(text); });
    const auto b = label.SubscribeToFontSizeChange([&](int size) { sizes.push_back(size); });
    const auto c = label.SubscribeToFontSizeSilentChange([&](int size) { silentSizes.push_back(size); });

    const auto adapter = ITextExtensions::GetTextAttribute(&object, true);
    adapter->SetText("Caption");
    // The fraction is dropped, not rounded: 13.7 becomes 13, where rounding would give 14. The
    // size reaches the silent listeners and leaves the ordinary size listeners without a call.
    adapter->SetFontSize(13.7F);

    EXPECT_EQ(adapter->GetText(), "Caption");
    EXPECT_EQ(texts, std::vector<std::string>{"Caption"});
    EXPECT_EQ(label.FontSize(), 13) << "a size is made whole toward zero";
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(silentSizes, std::vector<int>{13});
}

TEST_F(TextAdapterTest, APlainTextTakesWholeSizesAndNoComponentSwallowsEveryWrite)
{
    auto& object = scene.CreateObject("plain");
    auto& text = object.AddComponent<engine::Text>();
    const auto plain = ITextExtensions::GetTextAttribute(&object, true);
    // The engine's text stores a float, yet the adapter still cuts the size to a whole number, as
    // it does for the label.
    plain->SetFontSize(13.7F);
    EXPECT_FLOAT_EQ(text.FontSize(), 13);

    DefaultText none;
    none.SetText("ignored");
    none.SetColor({1, 0, 0, 1});
    EXPECT_EQ(none.GetText(), "");
    // The red written above has a green part of 0, so reading 1 here shows that the write was
    // dropped.
    EXPECT_EQ(none.Color().g, 1) << "reads white";
}

} // namespace

// A listable hint's tour on a phone's screen in the composed app: a panel's help button raises the
// tour of the shipped listable-hint file, and the card shows its second line with the border on the
// element it explains. (The pictures of the app's own panel's tour come from the process test of
// the hint roads.)
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/text/Text.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/hints/ListableHintManager.h"
#include "shell/hints/ListableHintView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ThemeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace ListableHintRenderTest {
namespace {

using PVA::GUI::GuiRect;
using PVA::GUI::ThemeRules;

class ListableHintRenderTest : public pva_test::PhoneScreenAppTest {
protected:
    // A row of the attribute panel: a field-coloured box with its caption.
    engine::SceneObject& Row(engine::SceneObject& parent, const char* name, float top, float height, const std::string& caption)
    {
        auto& row = GuiRect::Create(scene_, name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -ThemeRules::Px(top)}, {-ThemeRules::Px(32), ThemeRules::Px(height)});
        row.AddComponent<engine::Image>().SetColor({0.17f, 0.185f, 0.21f, 1});
        auto& text = GuiRect::Create(scene_, "Caption", row, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-ThemeRules::Px(32), 0});
        auto& label = text.AddComponent<PVA::GUI::UiLabel>();
        label.SetFontSize(static_cast<std::int32_t>(ThemeRules::Px(16)));
        label.SetColor({0.93f, 0.94f, 0.95f, 1});
        label.SetAlignment(engine::TextAnchor::MiddleLeft);
        label.SetText(caption);
        return row;
    }
    void ReadHints()
    {
        auto& texts = container_->Resolve<PVA::Core::Services::ListableHintDataDistributor>();
        // The file is read on a worker and taken by the main thread on a frame.
        FramesUntil([&] { return !texts.GetHint("EditorAttributePanel").empty(); });
        ASSERT_FALSE(texts.GetHint("EditorAttributePanel").empty()) << "the shipped listable-hint file is read";
    }
    // An attribute panel across the screen below the action bar, its help button at the header's
    // right end.
    engine::SceneObject& AttributePanel()
    {
        auto& layer = container_->Resolve<PVA::GUI::GUIView>().Owner();
        // The whole screen below the action bar.
        auto& panel = GuiRect::Create(scene_, "EditorAttributePanel", layer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        panel.Transform().SetOffsetMax({0, -ThemeRules::Px(56)});
        panel.AddComponent<engine::Image>().SetColor({0.13f, 0.145f, 0.165f, 1});
        auto& header = GuiRect::Create(scene_, "Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ThemeRules::Px(64)});
        Row(header, "Title", 12, 44, "Background colour");
        auto& content = GuiRect::Create(scene_, "Content", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -ThemeRules::Px(64)});
        Row(content, "Value", 16, 56, "#2196F3");
        Row(content, "Reset", 88, 48, "Reset to default");
        Row(content, "Link", 152, 48, "Link to a plugin parameter");
        auto& footer = GuiRect::Create(scene_, "Footer", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -ThemeRules::Px(280)}, {0, ThemeRules::Px(72)});
        Row(footer, "Accept", 12, 48, "Accept");
        auto& help = GuiRect::Create(scene_, "Help", header, {1, 1}, {1, 1}, {1, 1}, {-ThemeRules::Px(8), -ThemeRules::Px(8)}, {ThemeRules::Px(40), ThemeRules::Px(40)});
        help.AddComponent<engine::Image>().SetColor({0.31f, 0.76f, 0.97f, 1});
        return panel;
    }
};

TEST_F(ListableHintRenderTest, ATourStepShowsItsLineCounterAndTheBorderOnItsElement)
{
    ASSERT_NO_FATAL_FAILURE(ReadHints());
    auto& panel = AttributePanel();
    auto& content = *panel.Find("Content");
    auto& help = *panel.Find("Header")->Find("Help");

    PVA::Core::Signals::CreateListHintEvent::Invoke(PVA::Core::Signals::CreateListHintEventSignalData("EditorAttributePanel", &help, &panel));
    auto* view = container_->Resolve<PVA::GUI::ListableHintManager>().View();
    ASSERT_NE(view, nullptr);
    view->Next();
    Frames(20);
    EXPECT_EQ(view->Counter->GetText(), "2/5");
    EXPECT_EQ(view->HintText->GetText(), "Its value. Change it here; the control shows it at once.");
    EXPECT_EQ(view->NextLabel->GetText(), "Next");
    EXPECT_EQ(view->Border->Owner().Parent(), content.Find("Value")) << "the border frames the value row";
    const auto card = view->Owner().Transform().GetWorldCorners();
    const auto value = content.Find("Value")->Transform().GetWorldCorners();
    EXPECT_LT(card[1].y, value[0].y) << "the card lies below the framed element";
    // The card's close, back and forward controls are drawn icons, not letters.
    const struct {
        const char* name;
        PVA::GUI::Button* button;
    } controls[] = {{"close", view->CloseButton.Get()}, {"back", view->LeftButton.Get()}, {"forward", view->RightButton.Get()}};
    for (const auto& control : controls) {
        ASSERT_NE(control.button, nullptr) << control.name;
        const auto icons = control.button->Owner().GetComponentsInChildren<engine::SvgImage>(false);
        EXPECT_TRUE(std::any_of(icons.begin(), icons.end(), [](const auto* icon) { return icon->GetIcon() != nullptr; })) << control.name << " shows an icon";
        for (const auto* text : control.button->Owner().GetComponentsInChildren<engine::Text>(false)) {
            EXPECT_TRUE(text->GetText().empty()) << control.name << " writes \"" << text->GetText() << "\"";
        }
    }
}

TEST_F(ListableHintRenderTest, TurningTheDeviceFliesAnOpenCardOutOfItsHelpButtonAgainToItsNewPlace)
{
    ASSERT_NO_FATAL_FAILURE(ReadHints());
    auto& panel = AttributePanel();
    auto& help = *panel.Find("Header")->Find("Help");
    auto& manager = container_->Resolve<PVA::GUI::ListableHintManager>();
    const auto turn = [this](bool landscape) { scene_.SetScreenSize(landscape ? engine::Vector2{1920, 1080} : engine::Vector2{1080, 1920}); };
    const auto middle = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[2]) / 2;
    };
    // The card grows from the middle of its lower edge.
    const auto foot = [](const engine::SceneObject& object) {
        const auto corners = object.Transform().GetWorldCorners();
        return (corners[0] + corners[3]) / 2;
    };

    turn(true);
    Frames(5);
    turn(false);
    Frames(5);
    EXPECT_EQ(manager.View(), nullptr) << "a turn before any tour makes no card";

    PVA::Core::Signals::CreateListHintEvent::Invoke(PVA::Core::Signals::CreateListHintEventSignalData("EditorAttributePanel", &help, &panel));
    auto* view = manager.View();
    ASSERT_NE(view, nullptr);
    view->Next();
    Frames(20);
    auto& card = view->Owner().Transform();
    ASSERT_FLOAT_EQ(card.LocalScale().x, 1);

    turn(true);
    // Within a few frames the card starts again from nothing.
    std::optional<engine::Vector2> start;
    float startScale = 1;
    for (int i = 0; i < 10 && !start; ++i) {
        Frame();
        if (card.LocalScale().x < 0.2f) {
            start = foot(view->Owner());
            startScale = card.LocalScale().x;
        }
    }
    ASSERT_TRUE(start.has_value()) << "the card flies out again";
    Frames(30);
    // It moves and grows together, so a card at scale s is s of the way from the help button.
    const auto button = middle(help);
    const auto end = foot(view->Owner());
    EXPECT_NEAR(start->x, button.x + startScale * (end.x - button.x), 2) << "out of the help button's new place";
    EXPECT_NEAR(start->y, button.y + startScale * (end.y - button.y), 2);
    const auto area = view->Owner().Parent()->Transform().GetWorldCorners();
    const auto placed = card.GetWorldCorners();
    const float width = area[2].x - area[0].x;
    const float height = area[2].y - area[0].y;
    ASSERT_GT(width, height) << "the layout follows the turn";
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
    EXPECT_NEAR(placed[2].x - placed[0].x, width / 2, 1) << "half the screen's width in landscape";
    EXPECT_NEAR((placed[0].x + placed[2].x) / 2, (area[0].x + area[2].x) / 2, 1) << "in the middle";
    EXPECT_NEAR(placed[0].y, area[0].y + 0.2f * height, 1) << "low on the screen";
    EXPECT_EQ(view->Counter->GetText(), "2/5") << "the tour goes on where it was";
    // The wider card's lines run no further than up to its close button.
    const auto text = view->HintText->Owner().Transform().GetWorldCorners();
    const auto close = view->CloseButton->Owner().Transform().GetWorldCorners();
    EXPECT_LE(text[2].x, close[0].x) << "the line runs under the close button";

    view->Close();
    const auto closedPosition = card.AnchoredPosition();
    turn(false);
    Frames(10);
    EXPECT_FALSE(view->Owner().ActiveSelf()) << "a turn leaves a closed card closed";
    EXPECT_EQ(card.AnchoredPosition().x, closedPosition.x);
    EXPECT_EQ(card.AnchoredPosition().y, closedPosition.y);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
}

} // namespace
} // namespace ListableHintRenderTest

#endif

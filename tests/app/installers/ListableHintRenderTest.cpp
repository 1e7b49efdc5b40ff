// A listable hint's tour step drawn on a phone's screen in the composed app: a panel's help button
// raises the tour of the shipped listable-hint file, and the card shows its second line with the
// border on the element it explains.
#ifdef PVA_WITH_QT

#include "app/installers/PhoneScreenAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "plugins/hints/ListableHintDataDistributor.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/hints/ListableHintManager.h"
#include "shell/hints/ListableHintView.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ThemeRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

};

TEST_F(ListableHintRenderTest, ATourStepShowsItsLineCounterAndTheBorderOnItsElement)
{
    auto& texts = container_->Resolve<PVA::Core::Services::ListableHintDataDistributor>();
    // The file is read on a worker: frames until the main thread has taken it, bounded in time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (texts.GetHint("EditorAttributePanel").empty() && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::yield();
    }
    ASSERT_FALSE(texts.GetHint("EditorAttributePanel").empty()) << "the shipped listable-hint file is read";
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

    EXPECT_TRUE(SavePicture("listable-hint-tour-step.png"));
}

} // namespace
} // namespace ListableHintRenderTest

#endif

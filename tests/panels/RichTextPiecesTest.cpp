// The rich-text pieces on the headless scene, by real pointer taps: a link opens its URL, a
// rich-text input field is let go for its first frames after each enable, and the field's text
// setters leave a field without its text alone.
#include "engine/loop/Application.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/input/InputField.h"
#include "engine/scene/text/Text.h"
#include "panels/framework/RichInputFieldExtensions.h"
#include "panels/framework/RichInputFieldFixer.h"
#include "panels/framework/RichTextLinkHandler.h"
#include "shell/GuiRect.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace RichTextPiecesTest {
namespace {

// A point over the middle of `letters` in the drawn text; none when they are not drawn.
std::optional<engine::Vector2> PointOver(const engine::Text& text, const char16_t* letters)
{
    // The search runs over the parsed text, not the source string with its link tags, because the
    // index found here is compared with what FindCharacterAt returns.
    const auto found = text.Parsed().text.find(letters);
    if (found == std::u16string::npos) {
        return std::nullopt;
    }
    // Halving the length picks a letter well inside the word, so the tap does not land on the
    // border with its neighbour: for "Alpha" 5 / 2 = 2 gives the p, for "and" 3 / 2 = 1 gives the
    // n.
    const int letter = static_cast<int>(found + std::u16string(letters).size() / 2);
    const auto corners = text.Transform().GetWorldCorners();
    // Walks the rectangle's middle line from left to right in steps of one unit and asks the text
    // which letter lies there. This finds letters only on a line that crosses the middle, which is
    // why the caller aligns its single line to MiddleLeft. When no step meets the letter, the
    // result is empty.
    for (float x = corners[0].x; x < corners[2].x; x += 1) {
        const engine::Vector2 point{x, (corners[0].y + corners[2].y) / 2};
        if (text.FindCharacterAt(point) == letter) {
            return point;
        }
    }
    return std::nullopt;
}

// A 900 by 120 rectangle anchored and pivoted on the middle of the root canvas. The fixed taps at
// {540, 960} further down count on it lying over that point, so moving or shrinking it would make
// them miss.
engine::SceneObject& Box(engine::SceneHarness& harness, const char* name)
{
    return PVA::GUI::GuiRect::Create(harness.GetScene(), name, harness.RootCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                     {900, 120});
}

TEST(RichTextLinkHandler, ATapOnALinksLettersOpensThatLinkAndATapBesideALinkOpensNothing)
{
    struct Case {
        const char16_t* letters;
        std::vector<std::string> opened;
    };
    // The first link has its address in quotes and the second has none, so both spellings of the
    // tag are read. The word between them belongs to no link and expects an empty list.
    const std::vector<Case> cases{
        {u"Alpha", {"https://alpha.example/"}},
        {u"Beta", {"https://beta.example/"}},
        {u"and", {}},
    };
    for (const auto& c : cases) {
        // The letters are narrowed from char16_t to char one by one for the trace, which reads
        // correctly only while they are plain ASCII.
        SCOPED_TRACE(std::string(c.letters, c.letters + std::u16string(c.letters).size()));
        engine::SceneHarness harness;
        engine::Application application(harness.GetScheduler(), nullptr, "1");
        std::vector<std::string> opened;
        // The opener notes the address and reports success, so the test sees exactly which links
        // were opened, how often and in what order.
        application.SetUrlOpener([&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        engine::Application::SetCurrent(&application);
        auto& object = Box(harness, "Links");
        auto& text = object.AddComponent<engine::Text>();
        text.SetSupportRichText(true);
        text.SetFontSize(40);
        text.SetAlignment(engine::TextAnchor::MiddleLeft);
        text.SetText(R"(<link="https://alpha.example/">Alpha</link> and <link=https://beta.example/>Beta</link>)");
        object.AddComponent<PVA::GUI::RichTextLinkHandler>();
        // A frame runs before the point is sought, since PointOver works on the letters as they
        // are laid out.
        harness.Step();
        const auto at = PointOver(text, c.letters);
        ASSERT_TRUE(at) << "the letters are drawn";
        harness.Tap(*at);
        EXPECT_EQ(opened, c.opened);
        engine::Application::SetCurrent(nullptr);
    }
}

// A field tapped while its panel opens: within the first frames the focus is taken back at the
// end of the frame, so no keyboard stays up; a field without rich text is no concern of the fixer.
TEST(RichInputFieldFixer, AFieldTappedInItsFirstFramesAfterAnEnableIsLetGo)
{
    // Taken from the fixer itself, so the cases stay on its boundary when its number of frames
    // changes.
    constexpr int Settled = PVA::GUI::RichInputFieldFixer::Frames;
    struct Case {
        const char* name;
        bool rich;
        int framesBeforeTap;
        bool enabledAgain;
        bool focused;
    };
    // The second and third cases stand on either side of the limit: a tap after Settled - 1 frames
    // loses the focus, and one after Settled frames keeps it. The fourth waits the full time and
    // is then enabled anew, so it must lose the focus just as the first does.
    const std::vector<Case> cases{
        {"at once", true, 0, false, false},
        {"on the last frame let go", true, Settled - 1, false, false},
        {"once settled", true, Settled, false, true},
        {"at once after the panel opens again", true, Settled, true, false},
        {"a plain field at once", false, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneHarness harness;
        auto& object = Box(harness, "Field");
        // The object stays inactive while it is put together, so the enable that starts the
        // fixer's count comes at SetActive(true), with the text, the rich-text flag and the value
        // already in place.
        object.SetActive(false);
        object.AddComponent<engine::Image>();
        auto& textObject = PVA::GUI::GuiRect::Create(harness.GetScene(), "Text", object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto& text = textObject.AddComponent<engine::Text>();
        // The stretched text lies over the whole field; with its raycasts off, the Image on the
        // field's own object is what the finger hits.
        text.SetRaycastTarget(false);
        auto& field = object.AddComponent<engine::InputField>();
        field.SetTextComponent(&text);
        field.SetRichText(c.rich);
        field.SetText("value");
        object.AddComponent<PVA::GUI::RichInputFieldFixer>();
        object.SetActive(true);
        harness.Step(c.framesBeforeTap);
        // The field has already settled here. One frame passes while it is inactive, and no frame
        // runs between the second enable and the tap, so the expected loss of focus shows that the
        // count starts over with each enable.
        if (c.enabledAgain) {
            object.SetActive(false);
            harness.Step();
            object.SetActive(true);
        }
        harness.Tap({540, 960});
        EXPECT_EQ(field.IsFocused(), c.focused);
        if (c.focused) {
            // Another full span of frames after the tap shows that the fixer has really stopped,
            // and was not merely late in taking the focus back.
            harness.Step(Settled);
            EXPECT_TRUE(field.IsFocused()) << "a settled field keeps the focus the finger gave it";
        }
    }
}

TEST(RichInputFieldExtensions, AFieldWithoutItsTextIsLeftAlone)
{
    using Extensions = PVA::GUI::RichInputFieldExtensions;
    engine::SceneHarness harness;
    // The field has neither text nor placeholder assigned, so the getters have nothing to hand out
    // and must return null, as they must for a null field.
    auto& field = Box(harness, "Field").AddComponent<engine::InputField>();
    EXPECT_EQ(Extensions::GetTextComponent(&field), nullptr);
    EXPECT_EQ(Extensions::GetTextComponent(nullptr), nullptr);
    EXPECT_EQ(Extensions::GetPlaceholderComponent(&field), nullptr);
    // The cast gives both entries of the braced list the same type; with a bare nullptr the loop
    // could not deduce one. Each setter thus runs on a field without its text and on no field at
    // all.
    for (auto* each : {&field, static_cast<engine::InputField*>(nullptr)}) {
        EXPECT_NO_THROW(Extensions::DisableAllRaycasts(each));
        EXPECT_NO_THROW(Extensions::EnableAllRaycasts(each));
        EXPECT_NO_THROW(Extensions::SetFontSize(each, 30));
        EXPECT_NO_THROW(Extensions::SetLetterSpacing(each, 3));
        EXPECT_NO_THROW(Extensions::SetFontColor(each, {1, 0, 0, 1}));
    }
}

// A field drawn only by its labels takes a finger through them; with their touches off, nothing
// takes it, and turned on again, the field is focused once more.
TEST(RichInputFieldExtensions, AFieldWhoseLabelsTakeNoTouchesIsNotFocusedByAFinger)
{
    using Extensions = PVA::GUI::RichInputFieldExtensions;
    engine::SceneHarness harness;
    auto& object = Box(harness, "Field");
    // Each label is a child stretched over the whole box. The box itself gets no Image, so unlike
    // the field in the fixer's test it has only its labels to catch a tap.
    auto label = [&](const char* name) -> engine::Text& {
        auto& child = PVA::GUI::GuiRect::Create(harness.GetScene(), name, object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return child.AddComponent<engine::Text>();
    };
    auto& text = label("Text");
    auto& placeholder = label("Placeholder");
    placeholder.SetText("Type here");
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTextComponent(&text);
    field.SetPlaceholder(&placeholder);
    EXPECT_EQ(Extensions::GetTextComponent(&field), &text);
    EXPECT_EQ(Extensions::GetPlaceholderComponent(&field), &placeholder);

    // The steps run in order on the same field, and the second one undoes the first. The `focused`
    // flag also serves as the expected raycast flag of both labels, since the field can be focused
    // just when they take touches.
    const struct {
        const char* name;
        void (*apply)(engine::InputField*);
        bool focused;
    } steps[] = {
        {"touches off", Extensions::DisableAllRaycasts, false},
        {"touches on again", Extensions::EnableAllRaycasts, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Any focus left from the step before is dropped and a frame is run, so the focus checked
        // below can only come from this step's tap.
        field.DeactivateInputField();
        harness.Step();
        step.apply(&field);
        EXPECT_EQ(text.RaycastTarget(), step.focused);
        EXPECT_EQ(placeholder.RaycastTarget(), step.focused);
        harness.Tap({540, 960});
        EXPECT_EQ(field.IsFocused(), step.focused);
    }
}

} // namespace
} // namespace RichTextPiecesTest

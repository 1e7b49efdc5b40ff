/*
 * Checks that attribute values on a control's model reach the scene objects that draw it, and keep
 * reaching them when a value changes. The fixture builds a small layout, and a typical test adds
 * attributes first, calls Render to create the views, then changes a value with Set and reads the
 * scene object again without another Render. Two derived fixtures add caption wrapping, which
 * needs stepped time, and pictures, which need generated PNG data. Screen density and the editor's
 * selected property are static state, so the tests that change them put them back.
 */
#include "presentation/PresentationHarness.h"

#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/Texture.h"
#include "engine/scene/text/Text.h"
#include "foundation/text/StringExtend.h"
#include "foundation/view/EditorCachedObjects.h"
#include "model/widgets/WidgetTestKit.h"
#include "presentation/attributes/AttributeFacade.h"
#include "presentation/facades/AttributeFacadeFactory.h"
#include "presentation/attributes/ColorAttributeFacade.h"
#include "presentation/attributes/DefaultAttributeFacade.h"
#include "presentation/attributes/PropertyFacade.h"
#include "presentation/attributes/TextAttributeFacade.h"
#include "presentation/images/TextureChecker.h"
#include "network/IStorageItemRequests.h"
#include "network/LocalStorageService.h"

#include "toolkit/gui/ripple/UIBorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <typeinfo>

namespace AttributeFacadeTest {
namespace {

using namespace PresentationTest;
using namespace std::chrono_literals;
using PVA::GUI::ControlFacade;
using WidgetTest::AddAttribute;

// The sizes matter to the tests: the 2 by 1 label is narrow enough to cut a caption, and the 6 by
// 3 panel gives pictures a 2:1 shape to be cropped to.
constexpr const char* Controls = R"({"uid": "attrs", "widgets": [{"uid": "w", "name": "Attributes", "sortingOrder": 1, "pinned": "", "controls": [
  {"uid": "main", "type": "MainPanel", "position": [1, 1], "outerSize": [6, 10], "innerSize": [6, 10], "children": [
    {"uid": "btn", "type": "Button", "position": [1, 1], "outerSize": [6, 2]},
    {"uid": "lbl", "type": "Label", "position": [1, 3], "outerSize": [2, 1]},
    {"uid": "pnl", "type": "Panel", "position": [1, 4], "outerSize": [6, 3], "innerSize": [6, 3]}
  ]}]}]})";

// Members are destroyed in reverse order, so the controls and the layout are released here before
// the harness that renders them.
class Attributes : public ::testing::Test {
protected:
    Attributes()
    {
        layout = harness.LoadText(Controls, models);
    }
    void Render() { harness.Render(layout); }
    // The facade is dereferenced without a check and belongs to a rendered control, so tests call
    // Render before this helper and before Caption, which goes through it.
    PVA::GUI::ControlView& View(const std::string& uid) { return *ControlFacade::Of(*models.at(uid))->GetControlView(); }
    PVA::GUI::PropertyFacade& Properties(const std::string& uid)
    {
        return *std::dynamic_pointer_cast<PVA::GUI::PropertyFacade>(ControlFacade::Of(*models.at(uid))->PropertyFacade());
    }
    engine::Text& Caption(const std::string& uid) { return *View(uid).GetTargetObject(PropertyType::Text, AttributeType::Text)->GetComponent<engine::Text>(); }
    // Each call wraps the value in a new AttributeValue, and nothing is rendered afterwards, so
    // what a test then sees must come from the facade reacting to the change.
    static void Set(const std::shared_ptr<IAttribute>& attribute, DynamicValue value)
    {
        attribute->SetValue(std::make_shared<AttributeValue>(std::move(value)), false);
    }

    PresentationHarness harness;
    std::shared_ptr<LayoutModel> layout;
    std::map<std::string, std::shared_ptr<ControlModel>> models;
};

TEST_F(Attributes, TheFactoryPicksTheKindByTypeAndLogsOnlyTheTypesNobodyDraws)
{
    const PVA::GUI::AttributeFacadeFactory factory({&harness.logger, nullptr, {}, {}});
    const auto control = models.at("btn");
    struct Case {
        AttributeType type;
        // A type_info cannot be copied, so the case holds a reference; the object behind typeid
        // lives as long as the program.
        const std::type_info& kind;
        bool logged;
    };
    // Three outcomes are covered: types with a facade of their own, types that get the default
    // facade silently, and types that get the default facade plus one logged error.
    const std::vector<Case> cases{
        {AttributeType::ImageColor, typeid(PVA::GUI::ColorAttributeFacade), false},
        {AttributeType::TextArray, typeid(PVA::GUI::TextAttributeFacade), false},
        {AttributeType::Step, typeid(PVA::GUI::DefaultAttributeFacade), false},
        {AttributeType::Locked, typeid(PVA::GUI::DefaultAttributeFacade), false},
        {AttributeType::RepeatTimeSpan, typeid(PVA::GUI::DefaultAttributeFacade), false},
        {AttributeType::DisableCycles, typeid(PVA::GUI::DefaultAttributeFacade), false},
        {AttributeType::Font, typeid(PVA::GUI::DefaultAttributeFacade), true},
        {AttributeType::BestFit, typeid(PVA::GUI::DefaultAttributeFacade), true},
        {AttributeType::Overflow, typeid(PVA::GUI::DefaultAttributeFacade), true},
    };
    for (const auto& c : cases) {
        // The logger is shared by all cases, so it is emptied first and the expected count of 1
        // covers this case alone.
        harness.logger.errors.clear();
        // The same text goes to each type, colours included, so the choice of facade must rest on
        // the type and not on the value.
        const auto attribute = AddAttribute(control, PropertyType::Text, c.type, std::string("x"));
        const auto facade = factory.Create(attribute, control->GetProperty(PropertyType::Text), nullptr);
        // Applied to the dereferenced pointer, typeid gives the exact dynamic type, so a class
        // derived from the expected one would fail here.
        EXPECT_EQ(typeid(*facade), c.kind) << EnumText(c.type);
        if (c.logged) {
            ASSERT_EQ(harness.logger.errors.size(), 1U) << EnumText(c.type);
            EXPECT_EQ(harness.logger.errors[0], "Attribute type not supported: " + EnumText(c.type));
        } else {
            EXPECT_TRUE(harness.logger.errors.empty()) << EnumText(c.type);
        }
        facade->Dispose();
    }
}

TEST_F(Attributes, ACaptionShowsItsTextAndHidesWhenBlankAndFollowsChanges)
{
    const auto text = AddAttribute(models.at("btn"), PropertyType::Text, AttributeType::Text, std::string("Lights"));
    Render();
    EXPECT_EQ(Caption("btn").GetText(), "Lights");
    EXPECT_TRUE(Caption("btn").Enabled());
    Set(text, std::string("Music"));
    EXPECT_EQ(Caption("btn").GetText(), "Music");
    // Hiding works by disabling the component, not by emptying it: the three spaces remain
    // readable in the caption while Enabled turns false.
    Set(text, std::string("   "));
    EXPECT_EQ(Caption("btn").GetText(), "   ");
    EXPECT_FALSE(Caption("btn").Enabled()) << "white space is set but hidden";
    // A visible text is set first, so the empty caption after Dispose can only come from Dispose
    // itself. The later value then shows that the disposed facade no longer follows its attribute.
    Set(text, std::string("Again"));
    Properties("btn").Dispose();
    EXPECT_EQ(Caption("btn").GetText(), "") << "a disposed facade clears the caption of the pooled view";
    Set(text, std::string("Late"));
    EXPECT_EQ(Caption("btn").GetText(), "") << "and draws nothing more";
}

TEST_F(Attributes, ColoursGoToTheBackgroundTheCaptionAndTheBorder)
{
    // The attribute type is Color in all three cases, so only the property decides the target: the
    // background image, the caption text or the border component.
    AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::Color, engine::Color{1, 0, 0, 1});
    AddAttribute(models.at("btn"), PropertyType::Text, AttributeType::Text, std::string("Red"));
    AddAttribute(models.at("btn"), PropertyType::Text, AttributeType::Color, engine::Color{0, 1, 0, 1});
    const auto border = AddAttribute(models.at("btn"), PropertyType::Border, AttributeType::Color, engine::Color{0, 0, 1, 1});
    Render();
    EXPECT_EQ(View("btn").BackgroundProp.Get()->GetComponent<engine::Image>()->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Caption("btn").GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(View("btn").BorderProp.Get()->GetComponent<PVA::GUI::UIBorder>()->Color, (engine::Color{0, 0, 1, 1}));
    Set(border, engine::Color{1, 1, 0, 1});
    EXPECT_EQ(View("btn").BorderProp.Get()->GetComponent<PVA::GUI::UIBorder>()->Color, (engine::Color{1, 1, 0, 1}));
}

TEST_F(Attributes, ABorderOfSizeZeroIsHiddenAndAnyOtherIsShownAtSizeTimesDensity)
{
    // Density multiplies the border size: 3 at density 2 gives the 6 units expected below.
    PVA::Core::AndroidMetrics::SetDensity(2);
    const auto size = AddAttribute(models.at("btn"), PropertyType::Border, AttributeType::Size, GSize(3, 3));
    Render();
    engine::SceneObject* border = View("btn").BorderProp.Get();
    const auto* frame = border->GetComponent<PVA::GUI::UIBorder>();
    // The assertion stops the test before the null pointer would be dereferenced; the one on the
    // inner frame does the same.
    ASSERT_TRUE(frame);
    EXPECT_TRUE(border->ActiveSelf());
    EXPECT_TRUE(frame->IsActive());
    EXPECT_FLOAT_EQ(frame->UnifiedBorderSize, 6) << "a 6-unit frame";
    ASSERT_TRUE(frame->_frame);
    EXPECT_TRUE(frame->_frame->Owner().ActiveSelf()) << "the frame is drawn";
    // Zero switches off both the scene object and the border component, so both are checked.
    Set(size, GSize(0, 0));
    EXPECT_FALSE(border->ActiveSelf());
    EXPECT_FALSE(frame->IsActive());
    // Density is static and outlives the fixture, so it returns to 1 for the tests that run next.
    PVA::Core::AndroidMetrics::SetDensity(1);
}

TEST_F(Attributes, AnIconSizeInsetsTheIconByItsShareOfHalfTheShorterSideAndFollowsResizes)
{
    // The icon size is a percentage, so 50 becomes the factor 0.5 in the inset below.
    AddAttribute(models.at("btn"), PropertyType::Icon, AttributeType::Size, 50);
    Render();
    engine::SceneObject* icon = View("btn").ImageSourceIconProp.Get();
    const engine::Rect parent = icon->Parent()->Transform().GetRect();
    // The inset is the share times half the shorter side. A parent of 100 by 40 would give 0.5 *
    // 40 * 0.5 = 10 on each side, leaving an icon of 80 by 20.
    const float inset = 0.5F * std::min(parent.width, parent.height) * 0.5F;
    EXPECT_NEAR(icon->Transform().GetRect().width, parent.width - 2 * inset, 0.01F);
    // The new grid size has to be turned into cell sizes by RefreshCells, and two frames are
    // stepped before the rectangles are read again.
    models.at("btn")->OuterSize().SetValue(GSize(6, 4));
    harness.RefreshCells(*layout);
    harness.scene.Step(2);
    const engine::Rect grown = icon->Parent()->Transform().GetRect();
    // Without real growth the old inset would still satisfy the last check, and the test would
    // prove nothing about resizing.
    ASSERT_GT(grown.height, parent.height);
    const float newInset = 0.5F * std::min(grown.width, grown.height) * 0.5F;
    EXPECT_NEAR(icon->Transform().GetRect().height, grown.height - 2 * newInset, 0.01F);
}

TEST_F(Attributes, ABooleanValueHidesItsTargetOnlyForFalseOrZero)
{
    // The text "no" is deliberately a value that reads as negative but must leave the target
    // visible.
    const auto shown = AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::BooleanValue, std::string("no"));
    Render();
    engine::SceneObject* background = View("btn").BackgroundProp.Get();
    EXPECT_TRUE(background->ActiveSelf()) << "no";
    for (const char* hidden : {"FALSE", "false", "0"}) {
        // Going back to "yes" makes each round start from a visible background; otherwise the
        // second and third values would pass on what the first one left hidden.
        Set(shown, std::string("yes"));
        Set(shown, std::string(hidden));
        EXPECT_FALSE(background->ActiveSelf()) << hidden;
    }
}

TEST_F(Attributes, AStateShowsTheLookOfItsSelectedSubPropertyUnlessTheEditorHasThatSubPropertySelected)
{
    const auto control = models.at("btn");
    auto state = std::make_shared<Property>(PropertyType::State);
    // The state is linked by hand in both directions: the child learns its parent, and the parent
    // lists the child. The sub-properties and their text attributes below are linked in the same
    // way.
    state->SetParent(control);
    control->AddProperty(state);
    const auto selected = AddAttribute(control, PropertyType::State, AttributeType::Selected, false);
    std::shared_ptr<IProperty> subs[2];
    for (int i = 0; i < 2; ++i) {
        auto sub = std::make_shared<Property>(i == 0 ? PropertyType::State0 : PropertyType::State1);
        sub->SetParent(state);
        state->AddSubProperty(sub);
        subs[i] = sub;
        auto text = std::make_shared<WidgetTest::TypedAttribute>(AttributeType::Text);
        sub->AddChild(text);
        text->SetParent(sub);
        // The texts are default values, with nothing set on top, so the facade has to fall back to
        // them when it draws.
        text->SetDefaultValue(ModelTest::Holder(std::string(i == 0 ? "off" : "on")));
    }
    Render();
    // The facade is built for State1, whose own text is "on", yet its first draw must show "off".
    // It therefore has to look up the state that Selected points to instead of drawing its own
    // attribute. It comes after Render because its target object is taken from the view.
    const auto facade = std::make_unique<PVA::GUI::TextAttributeFacade>(subs[1]->GetAttribute(AttributeType::Text), subs[1],
                                                                        View("btn").GetTargetObject(PropertyType::Text, AttributeType::Text), true);
    facade->Draw();
    EXPECT_EQ(Caption("btn").GetText(), "off") << "Selected false shows State0";
    // Only the Selected attribute changes here and Draw is not called, so the new caption must
    // come from the facade listening to the parent property.
    Set(selected, true);
    EXPECT_EQ(Caption("btn").GetText(), "on") << "the parent property's change redraws it";
    Set(selected, false);
    // Selected is false again, which alone would show "off"; the cached sub-property has to win
    // over it.
    PVA::Core::Controllers::EditorCachedObjects::CacheSelectedProperty(subs[1]);
    facade->Draw();
    EXPECT_EQ(Caption("btn").GetText(), "on") << "the editor shows the state it edits";
    // The cached selection is static and would otherwise still hold this test's property when
    // later tests draw their states.
    PVA::Core::Controllers::EditorCachedObjects::CacheSelectedProperty(nullptr);
    facade->Dispose();
}

TEST_F(Attributes, PaddingInsetsTheViewsPropertiesByTheDensityScaledWidth)
{
    PVA::Core::AndroidMetrics::SetDensity(2);
    const auto padding = AddAttribute(models.at("pnl"), PropertyType::Padding, AttributeType::Size, GSize(5, 5));
    Render();
    engine::SceneObject* content = View("pnl").GetPropertyObject();
    // Padding 5 at density 2 is 10 units, added at the minimum corner and subtracted at the
    // maximum one, so the content shrinks on all sides. Padding 1 later gives 2.
    EXPECT_EQ(content->Transform().OffsetMin(), (engine::Vector2{10, 10}));
    EXPECT_EQ(content->Transform().OffsetMax(), (engine::Vector2{-10, -10}));
    Set(padding, GSize(1, 1));
    EXPECT_EQ(content->Transform().OffsetMin(), (engine::Vector2{2, 2}));
    PVA::Core::AndroidMetrics::SetDensity(1);
}

// A caption's wrap modes, on the fixed-advance measurer of the headless scene.
class Wrapping : public Attributes {
protected:
    // This hides the base class's Caption, which returns the text component, so Shown has to name
    // the base class to reach that one.
    void Caption(TextWrapOption option, const std::string& text)
    {
        AddAttribute(models.at("lbl"), PropertyType::Text, AttributeType::Text, text);
        AddAttribute(models.at("lbl"), PropertyType::Text, AttributeType::Wrapping, std::string(EnumText(option)));
        Render();
        // Forty frames of 16 ms make 640 ms. The timer has run out after 32 frames, at 512 ms,
        // which leaves eight for the rest.
        harness.scene.Step(40, 16ms); // the 500 ms wrap timer and its two frames
    }
    std::string Shown() { return Attributes::Caption("lbl").GetText(); }
};

TEST_F(Wrapping, TruncateKeepsTheFirstLineCutToTheWidthWithoutMarker)
{
    Caption(TextWrapOption::Truncate, "A first line that is much too long for the label\nsecond");
    EXPECT_EQ(Shown().find('\n'), std::string::npos);
    EXPECT_EQ(Shown().find(".."), std::string::npos);
    // Being shorter than the whole first line shows that the text was cut to the width, and not
    // merely at the line break.
    EXPECT_LT(Shown().size(), std::string("A first line that is much too long for the label").size());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(Shown().rfind("A first", 0), 0U);
}

TEST_F(Wrapping, MaskEndsTheCutTextWithTheMarker)
{
    Caption(TextWrapOption::Mask, "A first line that is much too long for the label");
    const std::string marker = "\xEF\xBB\xBF..";
    // The size is unsigned, so with a text shorter than the marker the subtraction below would
    // wrap round and substr would throw.
    ASSERT_GE(Shown().size(), marker.size());
    EXPECT_EQ(Shown().substr(Shown().size() - marker.size()), marker);
    EXPECT_EQ(Shown().rfind("A first", 0), 0U);
}

TEST_F(Wrapping, ANarrowTextIsNeverCut)
{
    // Mask is the mode that appends a marker, so an unchanged text also shows that the marker
    // comes only with a cut.
    Caption(TextWrapOption::Mask, "Hi");
    EXPECT_EQ(Shown(), "Hi");
}

class Images : public Attributes {
protected:
    // Gives an opaque red picture as Base64 text of its PNG bytes, the form in which an image
    // source carries a picture inline.
    static std::string RedPng(int width = 4, int height = 4)
    {
        engine::Texture texture;
        texture.width = width;
        texture.height = height;
        // Four bytes per pixel start at zero, 64 for the default 4 by 4. The loop raises the first
        // and the fourth, red and alpha, since a zero alpha would leave the picture transparent.
        texture.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
        for (std::size_t i = 0; i < texture.rgba.size(); i += 4) {
            texture.rgba[i] = 255;
            texture.rgba[i + 3] = 255;
        }
        const auto png = engine::TextureCodec::EncodeToPng(texture);
        return PVA::Core::StringExtend::ToBase64(std::string(png.bytes.begin(), png.bytes.end()));
    }
    engine::Image& Picture() { return *View("btn").ImageSourceProp.Get()->GetComponent<engine::Image>(); }
};

TEST_F(Images, AnInlinePngShowsAtOnceAndAnEmptyValueClearsIt)
{
    const auto source = AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::ImageSource, RedPng());
    Render();
    ASSERT_TRUE(Picture().GetSprite());
    EXPECT_EQ(Picture().GetSprite()->texture->width, 4);
    EXPECT_TRUE(Picture().Owner().ActiveSelf());
    // Clearing has to remove the sprite and also deactivate the object.
    Set(source, std::string());
    EXPECT_FALSE(Picture().GetSprite());
    EXPECT_FALSE(Picture().Owner().ActiveSelf());
}

// The panel is 6 by 3 cells, twice as wide as high; the button is never cropped.
TEST_F(Images, APanelsBackgroundIsCroppedToItsShapeAndCroppedAgainWhenResized)
{
    // Holds the expected sprite rectangle for the 2:1 panel and for the same panel once it is
    // square.
    struct Case {
        int width, height;
        engine::Rect panel, square;
    };
    // Both sources start empty so that the facades exist after Render, and each round then only
    // changes their values.
    const auto panel = AddAttribute(models.at("pnl"), PropertyType::Background, AttributeType::ImageSource, std::string());
    const auto button = AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::ImageSource, std::string());
    Render();
    const auto picture = [this](const std::string& uid) -> const engine::Image& {
        return *View(uid).ImageSourceProp.Get()->GetComponent<engine::Image>();
    };
    // Without a sprite this gives a default rectangle, so a missing picture fails the comparison
    // instead of crashing the test.
    const auto shown = [&](const std::string& uid) { return picture(uid).GetSprite() ? picture(uid).GetSprite()->rect : engine::Rect{}; };
    // The crop is the largest centred part with the panel's shape. For 16 by 4 at 2:1 that is 8 by
    // 4, starting at (16 - 8) / 2 = 4, and as a square 4 by 4, starting at 6. For 4 by 16 it is 4
    // by 2, starting at (16 - 2) / 2 = 7. The 8 by 4 picture already fits and is cropped only for
    // the square.
    for (const auto& c : {Case{16, 4, {4, 0, 8, 4}, {6, 0, 4, 4}}, Case{4, 16, {0, 7, 4, 2}, {0, 6, 4, 4}},
                          Case{8, 4, {0, 0, 8, 4}, {2, 0, 4, 4}}}) {
        // The previous round left both controls square, so their first shapes are restored before
        // the new pictures are set.
        models.at("pnl")->ResizeOuter({6, 3});
        models.at("btn")->ResizeOuter({6, 2});
        Set(panel, RedPng(c.width, c.height));
        Set(button, RedPng(c.width, c.height));
        const engine::Rect whole{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        EXPECT_EQ(shown("pnl"), c.panel) << c.width << "x" << c.height;
        EXPECT_EQ(shown("btn"), whole);
        ASSERT_TRUE(picture("pnl").GetSprite());
        // The address is kept to show that a resize changes only the sprite's rectangle and goes
        // on using the texture already decoded.
        const auto* texture = picture("pnl").GetSprite()->texture.get();

        // No Render happens before the checks, so the new crop has to come from the resize itself.
        models.at("pnl")->ResizeOuter({3, 3});
        models.at("btn")->ResizeOuter({2, 2});
        EXPECT_EQ(shown("pnl"), c.square) << c.width << "x" << c.height << " once square";
        EXPECT_EQ(picture("pnl").GetSprite()->texture.get(), texture) << "the same texture, not a copy";
        EXPECT_EQ(shown("btn"), whole);
        Render();
    }
}

TEST_F(Images, AHashWithNothingStoredLogsAndShowsNothingNew)
{
    const std::string hash = "0123456789abcdef0123456789abcdef";
    AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::ImageSource, hash);
    Render();
    EXPECT_FALSE(Picture().GetSprite());
    const auto& errors = harness.logger.errors;
    // The whole list is searched because other errors may be logged beside this one, and the
    // message must match exactly.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "not finded for hash " + hash + " value null"), errors.end());
}

TEST_F(Images, ARasterValueOnAnIconShowsNothing)
{
    // The same kind of PNG that shows as a background leaves the icon's object inactive.
    AddAttribute(models.at("btn"), PropertyType::Icon, AttributeType::ImageSource, RedPng());
    Render();
    EXPECT_FALSE(View("btn").ImageSourceIconProp.Get()->ActiveSelf());
}

// Notes the ids asked for and answers nothing, so an image arrives only when the test stores it.
class RecordingRequests final : public PVA::Network::IStorageItemRequests {
public:
    void GetPvwStorageItem(const std::string& id) override { ids.push_back(id); }
    std::vector<std::string> ids;
};

TEST_F(Images, TheTextureCheckerListsEachStoredImageOnceAndAsksForTheOthers)
{
    PVA::Network::LocalStorageService storage;
    RecordingRequests requests;
    // The storage gets a pointer to a local that is destroyed before it, which is why the pointer
    // is reset at the end.
    storage.SetRequests(&requests);
    const std::string shown = "0123456789abcdef0123456789abcdef";
    const std::string coming = "fedcba9876543210fedcba9876543210";
    storage.AddBase64StorageItem(shown, RedPng());
    AddAttribute(models.at("btn"), PropertyType::Background, AttributeType::ImageSource, shown);
    AddAttribute(models.at("pnl"), PropertyType::Background, AttributeType::ImageSource, shown);
    AddAttribute(models.at("lbl"), PropertyType::Background, AttributeType::ImageSource, coming);
    PVA::GUI::TextureChecker checker;
    checker.FetchTextures(models.at("main"));
    ASSERT_EQ(checker.Sprites().size(), 1U) << "two controls showing one image give one sprite; the missing one is left out";
    EXPECT_EQ(checker.Sprites()[0]->texture->width, 4);
    EXPECT_EQ(requests.ids, std::vector<std::string>{coming}) << "and asked of the desktop";
    storage.AddBase64StorageItem(coming, RedPng());
    // The second fetch starts its list afresh: the image found earlier is counted once, giving 2
    // and not 3.
    checker.FetchTextures(models.at("main"));
    EXPECT_EQ(checker.Sprites().size(), 2U) << "once it has arrived";
    storage.SetRequests(nullptr);
}

} // namespace
} // namespace AttributeFacadeTest

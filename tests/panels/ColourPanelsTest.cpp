// The colour panels in the composed editor: the palettes, the colour picker, and the conversions
// behind them.
#include "panels/PanelsFixture.h"

#include "panels/ClipboardHistory.h"

#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/states/ActionBarStateController.h"
#include "foundation/utils/ColorUtility.h"
#include "foundation/utils/NotImplementedException.h"
#include "panels/colors/ColorPaletteItemView.h"
#include "panels/colors/ColorPaletteView.h"
#include "panels/colors/ClipboardColorTextPickerView.h"
#include "panels/colors/ColorBox.h"
#include "panels/colors/ColorPickerView.h"
#include "panels/colors/ColorSlider.h"
#include "panels/colors/HexColorField.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "toolkit/gui/UiLabel.h"
#include "presentation/views/ControlView.h"
#include "engine/scene/text/Text.h"
#include "toolkit/theme/PanelsUiSettings.h"
#ifdef PVA_WITH_QT
#include "support/PixelContrast.h"
#endif

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <functional>

namespace ColourPanelsTest {
namespace {

using namespace PVA::Core::Models;
using MerrowinLab::Utils::ColorUtility;
using PVA::GUI::InteractableComponentStateType;

// One step of an eight-bit channel on the 0 to 1 scale, so the byte 0x80 is written 128 * Byte,
// about 0.502.
constexpr float Byte = 1.0f / 255;

// Compares channel by channel within half a byte step, so a channel a whole byte off fails while
// float noise passes. The checks don't stop the test, and the text names the case in each failure.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what)
{
    EXPECT_NEAR(actual.r, expected.r, Byte / 2) << what;
    EXPECT_NEAR(actual.g, expected.g, Byte / 2) << what;
    EXPECT_NEAR(actual.b, expected.b, Byte / 2) << what;
    EXPECT_NEAR(actual.a, expected.a, Byte / 2) << what;
}

// Digits after the # may number three, four, six or eight, and the # is required. A short form
// doubles each digit: the last 8 of #0F08 becomes 0x88, which is 136.
TEST(ColourConversions, HtmlTextsOfEveryLengthAndNothingElse)
{
    // An empty colour marks a text that must be refused. The refused rows cover a missing #, seven
    // digits, ten digits, letters beyond F, a lone # and an empty text.
    const struct {
        const char* text;
        std::optional<engine::Color> color;
    } cases[] = {
        {"#FF0000", engine::Color{1, 0, 0, 1}},
        {"#00ff0080", engine::Color{0, 1, 0, 128 * Byte}},
        {"#F00", engine::Color{1, 0, 0, 1}},
        {"#0F08", engine::Color{0, 1, 0, 136 * Byte}},
        {"#123456", engine::Color{0x12 * Byte, 0x34 * Byte, 0x56 * Byte, 1}},
        {"FF0000", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"#FF0000FF00", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = ColorUtility::TryParseHtmlString(c.text);
        // Has to stop the test on a mismatch: below it both optionals are dereferenced on the
        // strength of the parsed one alone.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            ExpectColor(*parsed, *c.color, c.text);
        }
    }
    // Channels are rounded, not cut: 0.5 * 255 is 127.5 and gives 80, and 0.25 * 255 is 63.75 and
    // gives 40, where cutting would give 7F and 3F. The texts carry no #, and the RGB form drops
    // the alpha.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1, 0.5f, 0, 0.25f}), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0.5f, 0, 0.25f}), "FF800040");
}

// Hue is a share of a full turn, from red at 0 through green at 1/3 to blue at 2/3. Greys, black
// and white have no hue, and both hue and saturation are expected as 0 for them.
TEST(ColourConversions, RgbAndHsvBothWays)
{
    // The last row worked out: the largest channel is 0.8 and the smallest 0.2, so the value is
    // 0.8 and the saturation 0.6 / 0.8 = 0.75. Blue leads, so the hue is (4 + (0.2 - 0.4) / 0.6) /
    // 6, about 0.6111.
    const struct {
        engine::Color rgb;
        ColorUtility::Hsv hsv;
    } cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1}},
        {{0, 1, 0, 1}, {1.0f / 3, 1, 1}},
        {{0, 0, 1, 1}, {2.0f / 3, 1, 1}},
        {{1, 1, 0, 1}, {1.0f / 6, 1, 1}},
        {{1, 0, 1, 1}, {5.0f / 6, 1, 1}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {{0, 0, 0, 1}, {0, 0, 0}},
        {{1, 1, 1, 1}, {0, 0, 1}},
        {{0.2f, 0.4f, 0.8f, 1}, {0.6111111f, 0.75f, 0.8f}},
    };
    for (const auto& c : cases) {
        const auto hsv = ColorUtility::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5);
        // Starts from the table's HSV and not from the one just computed, so an error in one
        // direction can't cancel an error in the other. The alpha is passed separately and must
        // come out untouched, whatever the row's own alpha is.
        const auto back = ColorUtility::HSVToRGB(c.hsv, 0.5f);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5);
        EXPECT_EQ(back.a, 0.5f);
    }
    // Hue 1 lies at the closed end of the range and has to land on the same colour as hue 0.
    // Called without an alpha, the conversion gives an opaque colour.
    const auto wrapped = ColorUtility::HSVToRGB({1, 1, 1});
    ExpectColor(wrapped, {1, 0, 0, 1}, "a full turn of hue is red again");
}

// Shared ground for the palette and picker tests: it opens a colour panel on one control, then
// reads the colour back from the attribute, from the drawn image and from the ringed swatches.
class ColourPanelsTest : public pva_test::PanelsFixture {
protected:
    // The colours the panels write, drawn from the start.
    void PrepareLayout() override
    {
        PanelsFixture::PrepareLayout();
        for (const char* uid : {"h-lights", "h-music"}) {
            Attribute(uid, PropertyType::Background, AttributeType::Color, DynamicValue(engine::Color{0.26f, 0.3f, 0.36f, 1}));
        }
    }
    // Puts the value on the control's background, selects the control, opens the attribute and
    // picks the panel by its mode: "Manual" and "Current" lead to the palette, "Custom" to the
    // picker. The view is looked up a frame after the command. The attribute is kept in colour_
    // first, because Stored reads through it.
    template <class View>
    View& OpenColour(const std::string& uid, engine::Color value, const char* mode)
    {
        colour_ = Attribute(uid, PropertyType::Background, AttributeType::Color, DynamicValue(value));
        Select({uid});
        Open(colour_);
        Command("edit_control_attribute_mode", mode);
        Frames(1);
        auto* view = Shown<View>();
        EXPECT_NE(view, nullptr) << mode;
        return *view;
    }
    // Reads the model's value, not what is drawn. Needs colour_ to be set, by OpenColour or by the
    // test itself. A value that holds no colour reads as a default one.
    engine::Color Stored() const { return colour_->GetValue()->Value.As<engine::Color>().value_or(engine::Color{}); }
    // Follows the control to its facade, its view, the background object and that object's image.
    // A missing link is reported as a failure and gives a default colour, so the test carries on.
    // Drawing follows the model, so callers let a frame or two pass after a write.
    engine::Color DrawnBackground(const std::string& uid)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
        auto* object = facade && facade->GetControlView() ? facade->GetControlView()->BackgroundProp.Get() : nullptr;
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        EXPECT_NE(image, nullptr) << "the background is drawn";
        return image ? image->GetColor() : engine::Color{};
    }
    // Indices of the selected swatches in ascending order, so a result can be compared with a
    // plain list such as {0, 2}. It goes by the state of each item, not by pixels.
    static std::vector<std::size_t> Ringed(const PVA::GUI::Views::ColorPaletteView& view)
    {
        std::vector<std::size_t> ringed;
        for (std::size_t i = 0; i < view.Items().size(); ++i) {
            if (view.Items()[i]->State == InteractableComponentStateType::Selected) {
                ringed.push_back(i);
            }
        }
        return ringed;
    }
    // The background colour attribute under edit. Each opening replaces it, so Stored speaks of
    // the control opened last.
    AttributePtr colour_;
};

// Covers the whole round of a tap: the attribute, the drawn button, the ring and the undo history,
// then an opening with a colour that is in no swatch.
TEST_F(ColourPanelsTest, APaletteRingsTheExactColourATapWritesAndDrawsItAndEachTapIsOneUndoStep)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    // Swatches 4 and 5 are used below, so the palette must hold at least six colours.
    ASSERT_GE(palette.size(), 6u);
    auto& view = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", palette[4], "Manual");
    ASSERT_EQ(view.Items().size(), palette.size()) << "one swatch a colour";
    EXPECT_EQ(Ringed(view), std::vector<std::size_t>{4});
    EXPECT_EQ(view.GetSelectedColor(), palette[4]);

    Click(*view.Items()[5]->_button.Get());
    Frames(2);
    EXPECT_EQ(Stored(), palette[5]);
    EXPECT_EQ(DrawnBackground("h-lights"), palette[5]) << "the button is drawn in the new colour";
    EXPECT_EQ(Ringed(view), std::vector<std::size_t>{5});
    // A tap on the swatch already ringed still writes. The history now holds two steps that both
    // end in palette[5], so the first undo leaves the colour as it is and only the second brings
    // back palette[4].
    Click(*view.Items()[5]->_button.Get());
    // The outer call gives the undo history, the inner one takes a single step back.
    Undo().Undo();
    EXPECT_EQ(Stored(), palette[5]) << "the ringed swatch wrote again, one step of its own";
    Undo().Undo();
    Frames(2);
    EXPECT_EQ(Stored(), palette[4]);
    EXPECT_EQ(DrawnBackground("h-lights"), palette[4]);

    // A colour off by the least step marks nothing.
    auto near = palette[5];
    // Moves blue to the next float above it, the smallest change there is. It shows that swatches
    // are matched by exact equality and not within a tolerance.
    near.b = std::nextafter(near.b, 2.0f);
    // Closes the panel, so the next call opens it afresh and works out the rings for the new
    // colour.
    Panels().ResetStateToDefault();
    OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", near, "Manual");
    // Reads through the reference from the first opening, which relies on the panel showing the
    // same view object again.
    EXPECT_TRUE(Ringed(view).empty());
}

// At rest the strip ends on a whole swatch: each swatch lies wholly inside the strip or wholly
// past its end, across the phone and turned.
TEST_F(ColourPanelsTest, ThePaletteAtRestShowsOnlyWholeSwatches)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Turn(landscape);
        Panels().ResetStateToDefault();
        auto& view = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", palette[0], "Manual");
        Frames(2);
        // Brings the layout up to date before the corners are read; the positions compared below
        // all come from it.
        scene_.ForceUpdateCanvases();
        const auto* strip = view.Owner().Find("Strip");
        ASSERT_NE(strip, nullptr);
        // Corner 0 is the low left one and corner 2 the high right one, so these two give the
        // extent along either axis.
        const auto shown = strip->Transform().GetWorldCorners();
        int whole = 0;
        for (const auto* item : view.Items()) {
            const auto corners = item->Owner().Transform().GetWorldCorners();
            // The strip runs along x in portrait and along y in landscape, so only the axis of the
            // run is compared.
            const float low = landscape ? corners[0].y : corners[0].x;
            const float high = landscape ? corners[2].y : corners[2].x;
            const float from = landscape ? shown[0].y : shown[0].x;
            const float to = landscape ? shown[2].y : shown[2].x;
            // Half a pixel of slack at both ends takes up rounding. With a strip from 0 to 100, a
            // swatch from 60 to 100.4 is inside and one from 99.6 to 140 is outside, while one
            // from 80 to 120 is neither and fails.
            const bool inside = low >= from - 0.5f && high <= to + 0.5f;
            const bool outside = high <= from + 0.5f || low >= to - 0.5f;
            EXPECT_TRUE(inside || outside) << "a swatch cut by the strip's edge, from " << low << " to " << high << " in " << from << " to " << to;
            whole += inside ? 1 : 0;
        }
        // Without this count a strip that showed no swatch at all would pass the loop above.
        EXPECT_GE(whole, 8) << "the strip still shows most of a row";
    }
}

// On opening, swatches are ringed by colour, so a colour listed twice has two rings. A tap rings
// by item, so its twin stays bare.
TEST_F(ColourPanelsTest, TheCurrentPaletteShowsTheIconsColoursTwiceListedTwiceRingedAndATurnMakesColumns)
{
    const std::vector<engine::Color> icon = {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}};
    // The source is held statically, beyond any one view, so the test puts in its own and takes it
    // out again in its last line. The lambda owns a copy of the list and doesn't depend on the
    // local one.
    PVA::GUI::PanelsUiSettings::SetCurrentPaletteColorsSource([icon] { return icon; });
    auto& view = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", {1, 0, 0, 1}, "Current");
    ASSERT_EQ(view.Items().size(), 4u);
    EXPECT_TRUE(view.IsCurrentColorPalette());
    EXPECT_EQ(Ringed(view), (std::vector<std::size_t>{0, 2})) << "both swatches of the colour";
    // Red stands at 0 and 2. Tapping 2 writes the colour the control already has, yet the ring on
    // 0 must go.
    Click(*view.Items()[2]->_button.Get());
    EXPECT_EQ(Ringed(view), std::vector<std::size_t>{2}) << "a tap rings only the tapped one";
    Click(*view.Items()[3]->_button.Get());
    EXPECT_EQ(Stored(), (engine::Color{0, 1, 0, 1}));

    Frames(1);
    // Equal heights of two neighbours mean they lie side by side. The landscape check further down
    // turns this round and compares x.
    EXPECT_EQ(view.Items()[0]->Owner().Transform().AnchoredPosition().y, view.Items()[1]->Owner().Transform().AnchoredPosition().y)
        << "a row in portrait";
    // In landscape the editor lets the control go; opened again, the swatches run in columns.
    Turn(true);
    OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", {1, 0, 0, 1}, "Current");
    Frames(1);
    ASSERT_EQ(view.Items().size(), 4u);
    EXPECT_EQ(view.Items()[0]->Owner().Transform().AnchoredPosition().x, view.Items()[1]->Owner().Transform().AnchoredPosition().x)
        << "a column in landscape";
    // The configured item size is given for portrait; in landscape its height becomes the width of
    // the swatch.
    EXPECT_EQ(view.Items()[0]->Owner().Transform().SizeDelta().x, PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColorItemSize().height)
        << "the cell's sides exchanged";

    // The source is changed before the panel is closed and opened again, so the next opening finds
    // no colours.
    PVA::GUI::PanelsUiSettings::SetCurrentPaletteColorsSource([] { return std::vector<engine::Color>{}; });
    Panels().ResetStateToDefault();
    Turn(false);
    // Taken just before the opening and compared after it, because the earlier taps have already
    // left steps behind. An empty strip must not add to the history or clear it.
    const bool couldUndo = Undo().CanUndo();
    auto& empty = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", {1, 0, 0, 1}, "Current");
    EXPECT_TRUE(empty.Items().empty()) << "an icon without colours, an empty strip";
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
    PVA::GUI::PanelsUiSettings::SetCurrentPaletteColorsSource(nullptr);
}

// As the app wires it: the widget editor's bar finds the app icon's colours, and the current
// palette offers them.
TEST_F(ColourPanelsTest, TheCurrentPaletteOffersTheColoursTheWidgetEditorFoundInTheAppIcon)
{
    // Two pixels side by side, four bytes each in the order red, green, blue, alpha, hence eight
    // bytes: an opaque red one and an opaque pale cyan one.
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 2;
    texture->height = 1;
    texture->rgba = {255, 0, 0, 255, 128, 230, 230, 255};
    auto* icon = container_->Resolve<PVA::GUI::ActionBarView>().GetComponent(PVA::GUI::ActionBarComponentType::AppIcon);
    ASSERT_NE(icon, nullptr);
    // The sprite has to be in place before the bar enters the editor state, because the icon's
    // colours are looked up on that change.
    icon->Image.Get()->SetSprite(engine::Sprite::Create(texture));
    auto& bar = container_->Resolve<PVA::GUI::ActionBarStateController>();
    // Goes through the view state first, so that the editor state is entered as a change of state,
    // as it is in use.
    bar.SetState(PVA::GUI::ActionBarStateType::WidgetView);
    bar.SetState(PVA::GUI::ActionBarStateType::WidgetEditor);
    const auto offered = PVA::GUI::PanelsUiSettings::Instance()->GetCurrentPaletteColors();
    // Stops here on any other number, since both entries are indexed below.
    ASSERT_EQ(offered.size(), 2u) << "the icon's red and its pale cyan";
    auto& view = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", offered[0], "Current");
    ASSERT_EQ(view.Items().size(), 2u);
    EXPECT_EQ(view.Items()[0]->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Ringed(view), std::vector<std::size_t>{0});
    Click(*view.Items()[1]->_button.Get());
    // Compared with the offered colour itself, so the check is about the tap carrying it over
    // unchanged and not about how the icon's colours are worked out.
    EXPECT_EQ(Stored(), offered[1]) << "a tap writes the icon's colour";
}

// The panel is opened for one control and the selection grows while it is on screen. A tap then
// has to leave the stored colour alone.
TEST_F(ColourPanelsTest, AMixedSelectionWritesNoColour)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    auto& view = OpenColour<PVA::GUI::Views::ColorPaletteView>("h-lights", palette[0], "Manual");
    // Gives the third control a background colour too, so all three of the selection have one:
    // h-music has had its own since PrepareLayout.
    Attribute("h-title", PropertyType::Background, AttributeType::Color, DynamicValue(palette[0]));
    Select({"h-lights", "h-music", "h-title"});
    Click(*view.Items()[1]->_button.Get());
    // colour_ still belongs to h-lights, so this speaks for the control the panel was opened on.
    EXPECT_EQ(Stored(), palette[0]);
}

// Adds what the picker's tests need on top of the palette helpers: opening in "Custom" mode,
// touching a slider and counting undo steps.
class ColourPickerTest : public ColourPanelsTest {
protected:
    PVA::GUI::ColorPickerView& OpenPicker(engine::Color value)
    {
        return OpenColour<PVA::GUI::ColorPickerView>("h-lights", value, "Custom");
    }
    // A touch at a share of the slider's track, as the finger gives it: in screen pixels.
    static void Touch(PVA::GUI::ColorSlider& slider, float share)
    {
        // Share 0 is the left end of the track and 1 the right, at mid height: on a track from x
        // 100 to 300 a share of 0.25 lands at 150. The event goes straight to the slider, with no
        // hit test and no release after it.
        const auto corners = slider.Owner().Transform().GetWorldCorners();
        engine::PointerEventData data;
        data.position = {corners[0].x + (corners[2].x - corners[0].x) * share, (corners[0].y + corners[2].y) / 2};
        slider.OnPointerDown(data);
    }
    // Counts by undoing until nothing is left and redoing just as many steps, so the history and
    // the values end where they were. Values written earlier do pass through the model on the way.
    // The cap of 1000 ends the loop if undoing never runs dry.
    std::size_t UndoSteps()
    {
        std::size_t steps = 0;
        while (Undo().CanUndo() && steps < 1000) {
            Undo().Undo();
            ++steps;
        }
        for (std::size_t i = 0; i < steps; ++i) {
            Undo().Redo();
        }
        return steps;
    }
};

TEST_F(ColourPickerTest, OpeningWritesNothingAndEachSliderStepIsOneCommandDrawnAtOnce)
{
    // The baseline counts whatever the setup has put in the history, so the later checks are
    // differences and not absolute numbers.
    const std::size_t before = UndoSteps();
    auto& view = OpenPicker({0.2f, 0.4f, 0.8f, 1});
    EXPECT_EQ(UndoSteps(), before) << "the start colour is not written";
    // 0.2, 0.4 and 0.8 times 255 are 51, 102 and 204, in hex 33, 66 and CC, and the full alpha
    // adds FF.
    EXPECT_EQ(view.HexField().Text(), "#3366CCFF");
    EXPECT_NEAR(view.GetValue(PVA::GUI::ColorChannel::H), 0.6111111f, 1e-5);
    EXPECT_EQ(view.Preview().GetColor(), (engine::Color{0.2f, 0.4f, 0.8f, 1}));

    auto& value = view.Slider(PVA::GUI::ColorChannel::V);
    ASSERT_TRUE(value.Owner().ActiveInHierarchy()) << "HSV sliders shown";
    Touch(value, 0.5f);
    Frames(1);
    EXPECT_NEAR(view.GetValue(PVA::GUI::ColorChannel::V), 0.5f, 0.02f);
    // Blue is the largest channel of this colour, and the value in HSV is the largest channel, so
    // the stored blue must follow the slider. The tolerance of 0.02 is about five byte steps.
    EXPECT_NEAR(Stored().b, 0.5f, 0.02f) << "written";
    EXPECT_EQ(DrawnBackground("h-lights"), Stored()) << "and drawn";
    Touch(value, 0.25f);
    // Two touches of the same slider must not be merged into one step.
    EXPECT_EQ(UndoSteps(), before + 2) << "each step its own command";
    EXPECT_NE(view.HexField().Text(), "#3366CCFF") << "the code follows";
}

// Sets channels directly, without sliders, and counts the notifications to tell a real change from
// a repeated value.
TEST_F(ColourPickerTest, ChannelsWriteOnlyWhatChangedAndAlphaKeepsHueSaturationAndValue)
{
    auto& view = OpenPicker({1, 0, 0, 1});
    int changes = 0;
    auto counted = view.onValueChanged.Subscribe([&changes](engine::Color) { ++changes; });
    using PVA::GUI::ColorChannel;
    // Each channel is given the very value it reports. Had one of these counted as a change, it
    // would also have left a needless write behind.
    view.AssignColor(ColorChannel::H, view.GetValue(ColorChannel::H));
    view.AssignColor(ColorChannel::S, view.GetValue(ColorChannel::S));
    view.AssignColor(ColorChannel::V, view.GetValue(ColorChannel::V));
    EXPECT_EQ(changes, 0) << "the same value is no change";
    view.AssignColor(ColorChannel::A, 0.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored(), (engine::Color{1, 0, 0, 0.5f}));
    // Compared exactly, not within a tolerance: a change of alpha must not push hue, saturation
    // and value through a lossy conversion.
    EXPECT_EQ(view.GetValue(ColorChannel::H), 0.0f);
    EXPECT_EQ(view.GetValue(ColorChannel::S), 1.0f);
    EXPECT_EQ(view.GetValue(ColorChannel::V), 1.0f);
    // A third of a turn from red is green. This is the second real change, after the alpha.
    view.AssignColor(ColorChannel::H, 1.0f / 3);
    EXPECT_NEAR(Stored().g, 1, 1e-5) << "green, alpha kept";
    EXPECT_EQ(Stored().a, 0.5f);
    // Blue moves by a millionth, far below one byte step of about 0.0039, so the count stays at
    // the two changes made before.
    view.SetCurrentColor({Stored().r, Stored().g, Stored().b + 1e-6f, 0.5f});
    EXPECT_EQ(changes, 2) << "a colour within the least distance is the same colour";
    // A number that is no channel has to raise an error and not pass for one of the real channels.
    EXPECT_THROW(view.GetValue(static_cast<ColorChannel>(99)), MerrowinLab::NotImplementedException);
}

// A colour of whole bytes comes back as the same code: opened in the picker, typed into its field,
// and after the value slider went away and back, which rebuilds the colour from its HSV form (a
// channel cut instead of rounded showed #2196F3 as #2196F2).
TEST_F(ColourPickerTest, AColourOfWholeBytesKeepsItsCodeOpenedTypedAndThroughTheHsvSliders)
{
    using PVA::GUI::ColorChannel;
    // Black, white and the greys have no hue to recover, 010203 and FEFDFC lie close to the ends
    // of the range, and the last two codes carry an alpha below full.
    for (const char* code : {"#2196F3FF", "#000000FF", "#FFFFFFFF", "#FF0000FF", "#7F7F7FFF", "#010203FF", "#FEFDFC80", "#80808001"}) {
        SCOPED_TRACE(code);
        const auto colour = ColorUtility::TryParseHtmlString(code);
        ASSERT_TRUE(colour.has_value());
        auto& view = OpenPicker(*colour);
        EXPECT_EQ(view.HexField().Text(), code) << "opened";
        // Sets another colour first; otherwise typing the code of the colour already shown would
        // change nothing and prove nothing.
        view.SetHexValue("#00000000");
        view.SetHexValue(code);
        // The stored colour is written without a #, so the expected text skips the first character
        // of the code.
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Stored()), std::string(code + 1)) << "typed";
        const float value = view.GetValue(ColorChannel::V);
        // Moves the value far enough to alter the code yet keeps it within 0 to 1: for #2196F3 it
        // goes from 0.953 to about 0.476, and for black from 0 to 0.5.
        view.AssignColor(ColorChannel::V, value > 0.5f ? value / 2 : value + 0.5f);
        EXPECT_NE(view.HexField().Text(), code) << "the value slider moved";
        view.AssignColor(ColorChannel::V, value);
        EXPECT_EQ(view.HexField().Text(), code) << "and back";
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Stored()), std::string(code + 1)) << "written whole";
        Panels().ResetStateToDefault();
        Frames(1);
    }
}

// The field is more lenient than the HTML parser about the #, which may be left out, and stricter
// about length, as only six or eight digits apply. Six digits give an opaque colour.
TEST_F(ColourPickerTest, TypedCodesOfSixAndEightDigitsApplyOthersWaitOrAreRefused)
{
    auto& view = OpenPicker({0, 0, 0, 1});
    const struct {
        const char* typed;
        std::optional<engine::Color> color;
    } cases[] = {
        {"#FF000080", engine::Color{1, 0, 0, 128 * Byte}},
        {"00FF00FF", engine::Color{0, 1, 0, 1}},
        {"#0000FF", engine::Color{0, 0, 1, 1}},
        {"FFFF00", engine::Color{1, 1, 0, 1}},
        {"#12345", std::nullopt},
        {"1234567", std::nullopt},
        {"#1234567", std::nullopt},
        {"#GGHHIIJJ", std::nullopt},
    };
    for (const auto& c : cases) {
        // Taken anew for each row, because all rows run on one picker. The refused rows must
        // therefore leave the yellow of the last accepted one in place.
        const auto before = Stored();
        view.SetHexValue(c.typed);
        if (c.color) {
            ExpectColor(Stored(), *c.color, c.typed);
            // The field isn't rewritten into the full form: FFFF00 stays without # and alpha,
            // although opening the picker fills in eight digits.
            EXPECT_EQ(view.HexField().Text(), c.typed) << "the field keeps what was typed";
        } else {
            EXPECT_EQ(Stored(), before) << c.typed;
        }
    }
}

TEST_F(ColourPickerTest, TheToggleFlipsBothSliderGroupsAndTheHeaderModesShowTheirParts)
{
    auto& view = OpenPicker({0, 0, 0, 1});
    // The first object stands for its whole group. The picker opens on the HSV group.
    auto& rgb = *view.Setup.RgbSliders.front();
    auto& hsv = *view.Setup.HsvSliders.front();
    EXPECT_FALSE(rgb.ActiveSelf());
    EXPECT_TRUE(hsv.ActiveSelf());
    // The button names the group in sight, not the one a tap would bring.
    EXPECT_EQ(view.Setup.SliderToggleButtonText->GetText(), "HSV");
    Click(view.SliderToggle());
    EXPECT_TRUE(rgb.ActiveSelf());
    EXPECT_FALSE(hsv.ActiveSelf());
    EXPECT_EQ(view.Setup.SliderToggleButtonText->GetText(), "RGB");
    // Returns to the HSV group, so the openings below start as the first one did.
    Click(view.SliderToggle());

    // The preview and code columns count only where the header is shown; in the Hide row they
    // aren't looked at.
    const struct {
        PVA::GUI::ColorHeaderMode mode;
        bool header, preview, code;
    } modes[] = {
        {PVA::GUI::ColorHeaderMode::Hide, false, true, true},
        {PVA::GUI::ColorHeaderMode::ShowColor, true, true, false},
        {PVA::GUI::ColorHeaderMode::ShowColorCode, true, false, true},
        {PVA::GUI::ColorHeaderMode::ShowAll, true, true, true},
    };
    for (const auto& m : modes) {
        Panels().ResetStateToDefault();
        // Set between closing and opening, since the mode takes effect as the picker opens. It
        // relies on the next opening using this same view.
        view.Setup.ShowHeader = m.mode;
        OpenPicker({0, 0, 0, 1});
        EXPECT_EQ(view.Setup.ColorHeader.front()->ActiveSelf(), m.header) << static_cast<int>(m.mode);
        if (m.header) {
            EXPECT_EQ(view.Setup.ColorPreview.front()->ActiveSelf(), m.preview) << static_cast<int>(m.mode);
            EXPECT_EQ(view.Setup.ColorCode.front()->ActiveSelf(), m.code) << static_cast<int>(m.mode);
        }
    }
}

// Follows the strip of copied codes through its life: closed, opened, tapped, refilled by a new
// history, and let go with the panel.
TEST_F(ColourPickerTest, TheClipboardStripShowsCodesOnlyFollowsTheHistoryAndEndsWithThePanel)
{
    // The list runs from oldest to newest, and the strip shows it the other way round. The word is
    // no colour and gets no tile.
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"lamp", "#FF8800FF", "#F00"});
    auto& view = OpenPicker({0, 0, 0, 1});
    auto& strip = view.ColorTextPicker();
    EXPECT_FALSE(strip.Owner().ActiveSelf()) << "closed until asked";
    Click(view.OpenClipboardHandle());
    Frames(1);
    ASSERT_TRUE(strip.Owner().ActiveSelf());
    const auto& items = strip.Strip().Items();
    ASSERT_EQ(items.size(), 2u) << "the codes, not the word";
    EXPECT_EQ(items[0]->Model(), "#F00") << "the newest first";
    EXPECT_EQ(items[1]->Model(), "#FF8800FF");
    Click(*items[0]->_button.Get());
    // The strip lists whatever is a colour code, three digits included, but the picker applies
    // only six or eight digits, so this tile does nothing when tapped.
    EXPECT_EQ(Stored(), (engine::Color{0, 0, 0, 1})) << "a short code changes nothing";
    Click(*items[1]->_button.Get());
    ExpectColor(Stored(), {1, 0x88 * Byte, 0, 1}, "the eight-digit code is the colour");

    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"#00FF00FF"});
    // The old tiles go at once and the new ones come a frame later. Tiles fetched before a change
    // of history must not be used after it, and the new ones are fetched again below.
    EXPECT_TRUE(strip.Strip().Items().empty()) << "cleared at once";
    Frames(1);
    ASSERT_EQ(strip.Strip().Items().size(), 1u) << "rebuilt on the next frame";
    EXPECT_EQ(strip.Strip().Items()[0]->Model(), "#00FF00FF");

    Panels().ResetStateToDefault();
    // A strip that went on listening after its panel closed would be rebuilt by later clipboard
    // changes with nobody looking at it.
    EXPECT_FALSE(strip.Strip().IsFollowingClipboard()) << "the strip stops following the history with its panel";
    EXPECT_FALSE(strip.Owner().ActiveSelf());
}

#ifdef PVA_WITH_QT
// Each colour panel drawn over the editor in portrait and in landscape, reached as a user reaches
// it: a tap on the button, its Background and Colour tabs, then the panel's own, which the bar lights; to
// build/screenshots/panels/.
TEST_F(ColourPanelsTest, PicturesOfTheColourPanelsInBothOrientations)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    const std::vector<engine::Color> icon = {{0.95f, 0.77f, 0.2f, 1}, {0.2f, 0.3f, 0.5f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    PVA::GUI::PanelsUiSettings::SetCurrentPaletteColorsSource([icon] { return icon; });
    // Both conditions are named objects because the rows of the table hold references to them; the
    // two palette rows share one.
    const std::function<bool()> swatches = [this] { return Shown<PVA::GUI::Views::ColorPaletteView>() != nullptr; };
    const std::function<bool()> picker = [this] { return Shown<PVA::GUI::ColorPickerView>() != nullptr; };
    const struct {
        const char* name;
        const char* tab;
        engine::Color value;
        const std::function<bool()>& shown;
    } panels[] = {
        {"color-palette", "Palette", palette[9], swatches},
        {"color-palette-current", "Icon", icon[1], swatches},
        {"color-picker", "Picker", *ColorUtility::TryParseHtmlString("#2196F3"), picker},
    };
    for (const bool landscape : {false, true}) {
        Turn(landscape);
        for (const auto& panel : panels) {
            SCOPED_TRACE(std::string(panel.name) + (landscape ? " in landscape" : " in portrait"));
            // The value is set before the control is reached by taps, so the panel opens on it.
            // Each row uses a colour that its panel can show as current.
            colour_ = Attribute("h-lights", PropertyType::Background, AttributeType::Color, DynamicValue(panel.value));
            ASSERT_TRUE(Reach({"h-lights"}, {"Background", "Colour", panel.tab}, panel.shown));
            // Past the opened bar's 0.2 s slide back to its start: drawn mid-slide, its first
            // option lay under the pinned back tab.
            Frames(20);
            EXPECT_EQ(Names(), std::string("Colour / ") + panel.tab) << "the bar names the open panel and lights its tab";
            EXPECT_TRUE(Picture(std::string(panel.name) + (landscape ? "-landscape" : "-portrait")));
        }
    }
    // Three codes and one word. The last in the list is the newest, so #3F51B5FF must lead the
    // strip.
    pva_test::ReceiveClipboardHistory(AttributeType::Text, {"#4CAF50FF", "lamp", "#FF5722FF", "#3F51B5FF"});
    Turn(false);
    colour_ = Attribute("h-lights", PropertyType::Background, AttributeType::Color, DynamicValue(engine::Color{0.3f, 0.69f, 0.31f, 1}));
    ASSERT_TRUE(Reach({"h-lights"}, {"Background", "Colour", "Picker"}, picker));
    auto* shown = Shown<PVA::GUI::ColorPickerView>();
    // The box and the four sliders each drawn as a gradient, whole, below the strip when it is
    // open: the many colours of their rectangle on the picture.
    using PVA::GUI::ColorChannel;
    // Run three times, with the strip closed, open and closed again. It returns the height of the
    // box, so that the caller can tell whether the strip has squeezed it.
    const auto gradients = [&](const char* when, const engine::SceneObject* above) {
        scene_.ForceUpdateCanvases();
        const QImage& image = picture_->Render();
        // The low edge of the strip is the ceiling for the parts. With no strip the limit is set
        // far above any screen, and the check passes by itself.
        const float floor = above ? above->Transform().GetWorldCorners()[0].y : 1e9f;
        std::vector<const engine::SceneObject*> parts = {&shown->Box().Owner()};
        for (const auto channel : {ColorChannel::H, ColorChannel::S, ColorChannel::V, ColorChannel::A}) {
            parts.push_back(&shown->Slider(channel).Owner());
        }
        for (const auto* part : parts) {
            const auto c = part->Transform().GetWorldCorners();
            EXPECT_TRUE(part->ActiveInHierarchy()) << when << ": " << part->Name() << " shown";
            EXPECT_LE(c[2].y, floor + 1) << when << ": " << part->Name() << " lies below the strip";
            EXPECT_GE(c[0].y, 0) << when << ": " << part->Name() << " inside the screen";
            std::set<QRgb> colours;
            // Samples every third pixel and keeps two pixels off the edges, so neighbouring things
            // don't add colours of their own.
            for (float x = c[0].x + 2; x < c[2].x - 2; x += 3) {
                for (float y = c[0].y + 2; y < c[2].y - 2; y += 3) {
                    // Layout heights count up from the bottom, image rows down from the top: in an
                    // image 800 high, a height of 10 is row 789.
                    colours.insert(image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y)));
                }
            }
            // A flat fill would give a single colour and a handle on it only a few more, so twelve
            // different ones call for a gradient.
            EXPECT_GE(colours.size(), 12u) << when << ": " << part->Name() << " is drawn as a gradient";
        }
        return shown->Box().Owner().Transform().GetRect().height;
    };
    // The height with the strip closed is the measure for both later calls.
    const float closedBox = gradients("closed", nullptr);
    // A tap at the handle's screen position, so the handle must really be within a finger's reach,
    // unlike the direct click in the test above.
    Tap(Centre(shown->OpenClipboardHandle().Owner()));
    ASSERT_TRUE(FramesUntil([&] { return shown->ColorTextPicker().Owner().ActiveInHierarchy(); })) << "a tap on the handle opens the strip";
    Frames(20);
    EXPECT_EQ(Names(), "Colour / Picker");
    EXPECT_TRUE(Picture("color-picker-clipboard-portrait"));
    auto& strip = shown->ColorTextPicker();
    EXPECT_EQ(gradients("open", &strip.Owner()), closedBox) << "the box keeps its size under the strip";
    ASSERT_EQ(strip.Strip().Items().size(), 3u) << "the three codes, not the word";
    EXPECT_EQ(strip.Strip().Items()[0]->Model(), "#3F51B5FF") << "the newest first";
    // The two tiles in sight; the third lies past the strip's end, a sideways drag away.
    for (const auto* tile : {strip.Strip().Items()[0], strip.Strip().Items()[1]}) {
        const auto c = tile->Owner().Transform().GetWorldCorners();
        EXPECT_GE(pva_test::ContrastInBox(picture_->Image(), c[0].x, c[0].y, c[2].x, c[2].y), 4.5) << tile->Model() << " written on its tile";
    }
    // A code tapped is the colour; the close button gives the box and the sliders their room back.
    Tap(Centre(strip.Strip().Items()[0]->Owner()));
    Frames(2);
    ExpectColor(Stored(), {0x3F * Byte, 0x51 * Byte, 0xB5 * Byte, 1}, "the tapped code");
    Tap(Centre(strip.CloseButton().Owner()));
    ASSERT_TRUE(FramesUntil([&] { return !strip.Owner().ActiveInHierarchy(); })) << "the close button closes the strip";
    Frames(2);
    EXPECT_EQ(gradients("closed again", nullptr), closedBox);
    // Closing the strip must also give back any height the panel took on for it.
    EXPECT_EQ(shown->Transform().GetRect().height, PVA::GUI::PanelsUiSettings::Instance()->GetColorPickerPanelHeight()) << "the picker's own height again";
    PVA::GUI::PanelsUiSettings::SetCurrentPaletteColorsSource(nullptr);
}

// The palette opens at its start and rings the swatch of the control's colour wherever it lies:
// one past the strip's end is not in sight, and a finger's sideways drag brings it in, drawn
// with its ring.
TEST_F(ColourPanelsTest, TheRingedSwatchPastTheStripsEndComesIntoSightRingedByADrag)
{
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    // Swatch 9 is the tenth, so a shorter palette can't run this test.
    ASSERT_GE(palette.size(), 10u);
    colour_ = Attribute("h-lights", PropertyType::Background, AttributeType::Color, DynamicValue(palette[9]));
    ASSERT_TRUE(Reach({"h-lights"}, {"Background", "Colour", "Palette"}, [this] { return Shown<PVA::GUI::Views::ColorPaletteView>() != nullptr; }));
    Frames(20);
    auto& view = *Shown<PVA::GUI::Views::ColorPaletteView>();
    ASSERT_EQ(Ringed(view), std::vector<std::size_t>{9});
    const auto* strip = view.Owner().Find("Strip");
    ASSERT_NE(strip, nullptr);
    const auto shown = strip->Transform().GetWorldCorners();
    const auto& swatch = view.Items()[9]->Owner();
    // Makes sure the drag has something to do: if the swatch were in sight from the start, the
    // loop below would not run and the test would prove nothing.
    EXPECT_GT(swatch.Transform().GetWorldCorners()[0].x, shown[2].x - 1) << "past the strip's end at first";
    // Corners are read again on every pass, since the swatch moves with the content. At most four
    // drags are made, so a strip that doesn't scroll ends in a failed check and not in an endless
    // loop.
    for (int drag = 0; drag < 4 && swatch.Transform().GetWorldCorners()[2].x > shown[2].x + 0.5f; ++drag) {
        // Starts at the middle of the strip and goes left by half its width, which brings in what
        // lies past the right end. The frames after it let the movement settle before the next
        // reading.
        Drag({(shown[0].x + shown[2].x) / 2, (shown[0].y + shown[2].y) / 2}, {-(shown[2].x - shown[0].x) / 2, 0});
        Frames(60);
    }
    const auto c = swatch.Transform().GetWorldCorners();
    ASSERT_LE(c[2].x, shown[2].x + 0.5f) << "dragged into sight";
    ASSERT_GE(c[0].x, shown[0].x - 0.5f);
    // Draws the screen again after the last drag; the two pixels below are read from this picture.
    picture_->Render();
    const auto ringColour = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteItemSelectedColor();
    // Two pixels in from the left edge at mid height lies on the ring, the centre on the swatch's
    // own colour.
    const QColor edge = picture_->At({c[0].x + 2, (c[0].y + c[2].y) / 2});
    const QColor middle = picture_->At({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_NEAR(edge.redF(), ringColour.r, 0.05) << "the ring drawn round it";
    EXPECT_NEAR(edge.greenF(), ringColour.g, 0.05);
    EXPECT_NEAR(edge.blueF(), ringColour.b, 0.05);
    EXPECT_NEAR(middle.blueF(), palette[9].b, 0.05) << "its own colour inside";
    EXPECT_TRUE(Picture("color-palette-dragged-to-the-current-portrait"));
}

// The size badges of the editor's first draw, with the palette opened by a tap on the control and
// taps on the tool bar's tabs, on the phone and then turned with the palette open. Each badge lies inside its own control, off
// the control's own texts (a caption, a label) and off every other badge (a panel's and its
// children's); the big buttons, the label and the panel each show one, and every badge in sight
// reads and looks alike.
TEST_F(ColourPanelsTest, TheSizeBadgesKeepToTheirOwnControls)
{
    using Box = std::array<engine::Vector2, 4>;
    // Two boxes overlap only if they do so by more than the slack on both axes. Spans of 0 to 10
    // and 9.8 to 20 share 0.2, which a slack of 0.5 forgives and a slack of 0 does not.
    const auto overlap = [](const Box& a, const Box& b, float slack) {
        return a[0].x < b[2].x - slack && b[0].x < a[2].x - slack && a[0].y < b[2].y - slack && b[0].y < a[2].y - slack;
    };
    // The lines a control draws itself, in screen pixels: a child control's are its own.
    const auto ownLines = [](engine::SceneObject& root, const engine::SceneObject& badge) {
        std::vector<std::pair<std::string, Box>> lines;
        // Held as a std::function so that it can call itself for the children.
        const std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& object) {
            for (engine::SceneObject* child : object.Children()) {
                // Skips a whole branch, not just one object: the badge being checked, anything
                // hidden, and child controls, whose texts belong to them.
                if (child == &badge || !child->ActiveInHierarchy() || child->GetComponent<PVA::GUI::ControlView>()) {
                    continue;
                }
                if (const auto* text = child->GetComponent<engine::Text>(); text && !text->GetText().empty()) {
                    const auto& layout = text->Layout();
                    const auto& transform = child->Transform();
                    const auto rect = transform.GetRect();
                    // Takes the smaller of the two counts, so hidden lines are left out and the
                    // index stays within the laid out lines.
                    for (int i = 0; i < std::min(layout.visibleLineCount, layout.LineCount()); ++i) {
                        const auto& line = layout.lines[static_cast<std::size_t>(i)];
                        const float top = rect.y + rect.height - line.top;
                        const auto low = transform.TransformPoint({rect.x + line.x, top - line.height});
                        const auto high = transform.TransformPoint({rect.x + line.x + line.width, top});
                        // Keeps the corner order that overlap counts on, with the low left corner
                        // at 0 and the high right one at 2.
                        lines.push_back({text->GetText(), Box{low, {low.x, high.y}, high, {high.x, low.y}}});
                    }
                }
                walk(*child);
            }
        };
        walk(root);
        return lines;
    };
    const auto& palette = PVA::GUI::PanelsUiSettings::Instance()->GetPaletteColors();
    const struct {
        bool landscape;
        const char* picture;
    } orientations[] = {{false, "size-badges-portrait"}, {true, "size-badges-landscape"}};
    for (const auto& orientation : orientations) {
        SCOPED_TRACE(orientation.picture);
        Turn(orientation.landscape);
        colour_ = Attribute("h-lights", PropertyType::Background, AttributeType::Color, DynamicValue(palette[9]));
        // Opened once, in portrait; the turned screen keeps it open and shows the badges again.
        if (Shown<PVA::GUI::Views::ColorPaletteView>() == nullptr) {
            const auto lights = PVA::GUI::ControlFacade::Of(*Control("h-lights"));
            Tap(Centre(lights->GetControlView()->Owner()));
            ASSERT_TRUE(lights->IsSelected) << "a tap selects the button";
            ASSERT_TRUE(TapTabs({"Background", "Colour", "Palette"}, [this] { return Shown<PVA::GUI::Views::ColorPaletteView>() != nullptr; }));
        }
        EXPECT_EQ(LitTabs(), "Palette") << "the open palette's tab is lit";
        const auto* panel = Shown<PVA::GUI::DynamicUiPanel>();
        ASSERT_NE(panel, nullptr);
        // The area the open panel hides. Badges under it still have to keep their places, but
        // can't be read off the picture.
        const Box cover = panel->Owner().Transform().GetWorldCorners();
        // Has to come before the image is fetched, so that the pixels show this orientation.
        ASSERT_TRUE(Picture(orientation.picture));
        const QImage& image = picture_->Image();

        std::vector<std::pair<std::string, Box>> badges;
        std::vector<QColor> grounds;
        layout_->ChildControls_Iterate([&](const ControlPtr& control) {
            const auto facade = PVA::GUI::ControlFacade::Of(*control);
            auto* view = facade ? facade->GetControlView() : nullptr;
            const engine::Text* label = view ? view->OuterText.Get() : nullptr;
            // Controls without a visible badge are passed over here; the list after the loop names
            // those that must have one.
            if (!label || !label->Owner().ActiveInHierarchy()) {
                return;
            }
            const std::string uid = control->Uid();
            const Box box = label->Owner().Transform().GetWorldCorners();
            const Box body = view->Owner().Transform().GetWorldCorners();
            // Allows one pixel on each side for rounding.
            EXPECT_TRUE(box[0].x >= body[0].x - 1 && box[2].x <= body[2].x + 1 && box[0].y >= body[0].y - 1 && box[2].y <= body[2].y + 1)
                << uid << ": the badge lies inside its control";
            for (const auto& [text, line] : ownLines(view->Owner(), label->Owner())) {
                EXPECT_FALSE(overlap(box, line, 0.5F)) << uid << ": the badge covers its own text \"" << text << "\"";
            }
            // Compares with the badges gathered so far and adds its own only afterwards, so each
            // pair is checked once and no badge is held against itself.
            for (const auto& [other, otherBox] : badges) {
                EXPECT_FALSE(overlap(box, otherBox, 0.5F)) << uid << "'s badge lies over " << other << "'s";
            }
            badges.push_back({uid, box});
            // With no slack, a badge that the panel covers even by a sliver is left out of the
            // reading, as the panel's pixels would spoil the contrast and the ground colour.
            if (!overlap(box, cover, 0)) {
                QColor ground;
                // Besides the contrast, the call hands back the ground colour behind the text,
                // which is gathered for the comparison of looks at the end.
                EXPECT_GE(pva_test::ContrastInBox(image, box[0].x, box[0].y, box[2].x, box[2].y, &ground), 4.5) << uid << ": the size reads";
                grounds.push_back(ground);
            }
        });
        for (const char* uid : {"h-lights", "h-music", "h-movie", "h-title", "h-scenes"}) {
            EXPECT_TRUE(std::any_of(badges.begin(), badges.end(), [uid](const auto& badge) { return badge.first == uid; })) << uid << " shows its size";
        }
        // Guards the loop below: with no grounds it would pass without checking anything, and with
        // just one it would compare a badge with itself.
        ASSERT_GE(grounds.size(), 4u) << "badges in sight beside the panel";
        for (const QColor& ground : grounds) {
            // The names are colour codes of whole bytes without alpha, so the grounds must match
            // to the byte but not to the last float digit.
            EXPECT_EQ(ground.name(), grounds.front().name()) << "one look of badge on every control";
        }
    }
}
#endif

} // namespace
} // namespace ColourPanelsTest

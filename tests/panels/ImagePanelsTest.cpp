// The image panels in the composed editor: the tint panel, the clipboard image picker, the gallery
// and icon browsers, and the widget's image files behind them.
#include "panels/PanelsFixture.h"

#include "engine/device/FolderImageGallery.h"
#include "engine/media/TextureCodec.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgImage.h"
#include "app/widgets/WidgetUtils.h"
#include "foundation/android/AndroidBridge.h"
#include "presentation/images/AssetDataFileManager.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/iconpicker/AppIconPickerMenuIconView.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/states/IconPickerStateController.h"
#include "support/TempPath.h"
#include "panels/images/EditorAttributePanelImageTintState.h"
#include "panels/images/ImageColorPaletteItemView.h"
#include "panels/images/ImageColorPaletteView.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/views/ControlView.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>


namespace ImagePanelsTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::InteractableComponentStateType;

// Works on one property of one control: the picture and its tint are two attributes of the Icon
// property, and source_ holds the picture's. Tint() and StoredTint() find the colour from there,
// so source_ has to be set first, by OpenTint() or by the test itself.
class ImageTintTest : public pva_test::PanelsFixture {
protected:
    // An icon on the lights button, white, drawn from the start.
    void PrepareLayout() override
    {
        PanelsFixture::PrepareLayout();
        Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue("action_widgets.svg"));
        Attribute("h-lights", PropertyType::Icon, AttributeType::ImageColor, DynamicValue(engine::Color::White()));
    }
    // Opens the panel through the editor's own selection, attribute and mode command. It looks up
    // the picture attribute the control already has, and returns null when no tint panel came up,
    // so a caller checks the view before using it.
    PVA::GUI::ImageColorPaletteView* OpenTint(const std::string& uid = "h-lights")
    {
        source_ = Control(uid)->GetProperty(PropertyType::Icon)->GetAttribute(AttributeType::ImageSource);
        Select({uid});
        Open(source_);
        Command("edit_control_attribute_mode", "Tint");
        Frames(1);
        return Shown<PVA::GUI::ImageColorPaletteView>();
    }
    // Goes up from the picture to its property and down to the colour beside it. Null once a test
    // has removed the ImageColor attribute.
    AttributePtr Tint() const { return source_->GetProperty()->GetAttribute(AttributeType::ImageColor); }
    // A stored value that is not a colour reads as a default-constructed one. The attribute itself
    // has to exist, so the tests that remove it do not ask for the stored tint afterwards.
    engine::Color StoredTint() const { return Tint()->GetValue()->Value.As<engine::Color>().value_or(engine::Color{}); }
    // The image the control's view draws, or null while the control has no facade or no view yet.
    engine::SvgImage* DrawnIcon(const std::string& uid)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
        return facade && facade->GetControlView() ? facade->GetControlView()->ImageSourceIconImage() : nullptr;
    }
    // Gathers the index of each ringed tint instead of stopping at the first, so comparing with
    // {2} shows both that the third tint is ringed and that no second one is.
    static std::vector<std::size_t> Ringed(const PVA::GUI::ImageColorPaletteView& view)
    {
        std::vector<std::size_t> ringed;
        for (std::size_t i = 0; i < view.Items().size(); ++i) {
            if (view.Items()[i]->State == InteractableComponentStateType::Selected) {
                ringed.push_back(i);
            }
        }
        return ringed;
    }
    // Waits before the click too, so a test can call it straight after the tap that raises the
    // dialog. The button is named as it stands under Menu, "Cancel" or "Accept" here.
    void Answer(const char* button)
    {
        WaitForDialog();
        Click(*scene_.FindObject("SimpleDialogMenu")->Find(std::string("Menu/") + button)->GetComponent<PVA::GUI::Button>());
        WaitForDialog();
    }
    // Does not wait by itself: call WaitForDialog() first, as the reset test does.
    std::string DialogTitle() const
    {
        return scene_.FindObject("SimpleDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText();
    }
    // The ImageSource attribute the panel is opened on, also compared before and after a tap to
    // show that the picture did not change.
    AttributePtr source_;
};

// Opens on white, taps the third tint and undoes it. The stored colour, the ring and the drawn
// icon are each checked, since any of them could change without the others.
TEST_F(ImageTintTest, TheIconShowsInEveryTintTheCurrentOneRingedATapWritesTheTintAndItIsDrawn)
{
    const auto& tints = PVA::GUI::PanelsUiSettings::Instance()->GetTintPaletteColors();
    // Index 2 is read below, so the palette needs at least three tints.
    ASSERT_GE(tints.size(), 3u);
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr) << "an icon shown by the control is a picture to tint";
    ASSERT_EQ(view->Items().size(), tints.size());
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{0}) << "white is the first tint";
    EXPECT_FALSE(view->ShowsNoTint());
    // The same pointer is read again after the tap, so the later colour check is about this very
    // image being recoloured.
    auto* icon = DrawnIcon("h-lights");
    ASSERT_NE(icon, nullptr);
    auto* copy = view->Items()[2]->_selectedBackgroundImage->Find("Icon")->GetComponent<engine::SvgImage>();
    EXPECT_EQ(copy->GetIcon(), icon->GetIcon()) << "each tint shows the control's own icon";
    EXPECT_EQ(copy->GetColor(), tints[2]);

    // Kept to show that the tap wrote to the colour attribute and left the picture's text as it
    // was.
    const auto source = ValueText(source_);
    Click(*view->Items()[2]->_button.Get());
    Frames(2);
    EXPECT_EQ(StoredTint(), tints[2]) << "the tint, not the picture";
    EXPECT_EQ(ValueText(source_), source);
    EXPECT_EQ(icon->GetColor(), tints[2]) << "the icon is drawn in the tint";
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{2});
    // A single undo has to bring back white, so the tap may record one step and no more.
    Undo().Undo();
    EXPECT_EQ(StoredTint(), engine::Color::White());
}

// With the catalogue's defaults, which the resets write.
class ImageTintResetTest : public ImageTintTest {
protected:
    void SetUp() override
    {
        // The fixture is built before the catalogue is read. A failed ASSERT in SetUp keeps the
        // test body from running, so no reset is tried without the shipped defaults.
        ImageTintTest::SetUp();
        ASSERT_TRUE(ReadShippedMacrotypes());
    }
};

// The shipped catalogue has no default for a tint, so its reset writes nothing; which attribute a
// reset goes to shows on the picture, whose default is no icon.
TEST_F(ImageTintResetTest, TheResetTabResetsTheTintTheToolBarResetsThePictureAndCancelChangesNothing)
{
    const auto& tints = PVA::GUI::PanelsUiSettings::Instance()->GetTintPaletteColors();
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr);
    // Moves the tint away from the layout's white first. Had the test stayed on white, a reset
    // that wrongly wrote white would look the same as one that wrote nothing.
    Click(*view->Items()[3]->_button.Get());
    ASSERT_EQ(StoredTint(), tints[3]);
    const auto source = ValueText(source_);
    // The picture has to be there at the start, or finding it empty at the end would prove
    // nothing.
    ASSERT_FALSE(source.empty());

    // First round, cancelled: the stored tint and its ring both have to stay on index 3.
    Click(view->ResetTab());
    WaitForDialog();
    EXPECT_EQ(DialogTitle(), "Reset Tint?") << "the tab names the tint";
    Answer("Cancel");
    EXPECT_EQ(StoredTint(), tints[3]) << "cancelled";
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{3});

    // Second round, accepted: the ring goes from {3} to none, yet the stored colour is still
    // tints[3], as the last check shows. Here the ring follows the reset and not the stored value.
    Click(view->ResetTab());
    Answer("Accept");
    EXPECT_EQ(ValueText(source_), source) << "the tab leaves the picture";
    EXPECT_TRUE(Ringed(*view).empty()) << "no tint ringed after the tint's reset";

    // The tool bar's command goes to the attribute the panel was opened on, which is the
    // ImageSource, although the panel on screen edits the colour beside it.
    Command("ui_reset_value");
    WaitForDialog();
    EXPECT_NE(DialogTitle(), "Reset Tint?") << "the tool bar's reset is the picture's";
    Answer("Accept");
    EXPECT_EQ(ValueText(source_), "") << "the picture went back to its default";
    EXPECT_EQ(StoredTint(), tints[3]) << "and the tint stayed";
}

TEST_F(ImageTintTest, AControlWithoutAPictureGetsNoPanelAndAPictureWithoutATintIsSaidSo)
{
    // Taken before anything is set up and compared at the very end, so neither the preparation nor
    // opening the panel may leave an undo step.
    const bool couldUndo = Undo().CanUndo();
    // The attribute exists but its text is empty, so it is the lack of a picture, not of an
    // attribute, that keeps the panel from opening.
    source_ = Attribute("h-music", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(""));
    Select({"h-music"});
    Open(source_);
    Command("edit_control_attribute_mode", "Tint");
    Frames(1);
    EXPECT_EQ(Shown<PVA::GUI::ImageColorPaletteView>(), nullptr) << "nothing to tint";

    // Leaves the state that the first half entered, so the second half opens the panel from a
    // fresh start.
    Panels().ResetStateToDefault();
    // The lights button keeps its picture and loses just the colour attribute, which is the case
    // where the panel opens with a message in place of a ring.
    std::dynamic_pointer_cast<Property>(Control("h-lights")->GetProperty(PropertyType::Icon))->RemoveAttribute(AttributeType::ImageColor);
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ShowsNoTint());
    // Looks past the view at the state behind it: the tint state is the current one and holds a
    // null colour attribute.
    const auto* state = dynamic_cast<const PVA::GUI::EditorAttributePanelImageTintState*>(Panels().CurrentState());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->ImageColorAttribute(), nullptr);
    EXPECT_EQ(Undo().CanUndo(), couldUndo) << "nothing written";
}

#ifdef PVA_WITH_QT
// The tint panel over the editor, and its message for a picture without a tint, to
// build/screenshots/panels/. Portrait only: in landscape the fixture's widget is not drawn, so
// there is no picture to tint.
TEST_F(ImageTintTest, PicturesOfTheTintPanel)
{
    // Reached by taps: the lights button, its Icon, Image and Tint tabs; a finger on the fifth tint.
    // Tint is offered for a picture that differs from its macrotype's default, as a user's chosen
    // icon on a button made from the shipped Button macrotype does.
    ASSERT_TRUE(ReadShippedMacrotypes());
    Control("h-lights")->CreatedFromMacrotype =
        container_->Resolve<PVA::Network::ControlMacrotypeManager>().FindMacrotype(PVA::Core::Models::ControlType::Button, "0");
    ASSERT_NE(Control("h-lights")->CreatedFromMacrotype, nullptr);
    // Set by hand because this test goes by taps and never calls OpenTint(), while StoredTint()
    // below reads through source_.
    source_ = Control("h-lights")->GetProperty(PropertyType::Icon)->GetAttribute(AttributeType::ImageSource);
    ASSERT_TRUE(Reach({"h-lights"}, {"Icon", "Image", "Tint"}, [this] { return Shown<PVA::GUI::ImageColorPaletteView>() != nullptr; }));
    Frames(20);
    EXPECT_EQ(LitTabs(), "Tint") << "the bar lights the open panel's tab";
    auto* view = Shown<PVA::GUI::ImageColorPaletteView>();
    const auto& tints = PVA::GUI::PanelsUiSettings::Instance()->GetTintPaletteColors();
    ASSERT_GT(tints.size(), 4u);
    // Taps the place on screen where the tint lies, instead of clicking its button object, so the
    // item has to be laid out and reachable.
    Tap(Centre(view->Items()[4]->Owner()));
    Frames(2);
    EXPECT_EQ(StoredTint(), tints[4]);
    EXPECT_TRUE(Picture("image-tint-portrait"));
    // The small picture on the lights button is its own icon, the one the panel tints: drawn in
    // the tapped tint inside the button.
    const auto* icon = DrawnIcon("h-lights");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->Owner().ActiveInHierarchy());
    // Corner 0 serves as the low end and corner 2 as the high end on both axes. The icon is inside
    // its button when its low corner is not below the button's and its high corner not above.
    const auto c = icon->Owner().Transform().GetWorldCorners();
    const auto button = PVA::GUI::ControlFacade::Of(*Control("h-lights"))->GetControlView()->Owner().Transform().GetWorldCorners();
    EXPECT_TRUE(c[0].x >= button[0].x && c[2].x <= button[2].x && c[0].y >= button[0].y && c[2].y <= button[2].y) << "inside its button";
    // Steps over the icon's rectangle one unit at a time and counts the points whose red, green
    // and blue each lie within 0.08 of the tint. A tint channel of 0.50, for example, accepts
    // values between 0.42 and 0.58. Background showing through the icon does not match, so the
    // test asks for more than 20 points and not for a full rectangle.
    int tinted = 0;
    for (float x = c[0].x; x < c[2].x; x += 1) {
        for (float y = c[0].y; y < c[2].y; y += 1) {
            // The colours come from picture_, so the sampling has to stay after the Picture() call
            // above and before the tint is removed below.
            const QColor at = picture_->At({x, y});
            tinted += std::abs(at.redF() - tints[4].r) < 0.08 && std::abs(at.greenF() - tints[4].g) < 0.08 && std::abs(at.blueF() - tints[4].b) < 0.08 ? 1 : 0;
        }
    }
    EXPECT_GT(tinted, 20) << "drawn in the tapped tint";
    // A picture with no tint of its own, reached by the same taps: the panel says so under a lit Tint.
    std::dynamic_pointer_cast<Property>(Control("h-lights")->GetProperty(PropertyType::Icon))->RemoveAttribute(AttributeType::ImageColor);
    // Asks for the message as well as the panel. The tint panel was open a moment ago, so its mere
    // presence would not show that it had been opened again for a picture without a tint.
    ASSERT_TRUE(Reach({"h-lights"}, {"Icon", "Image", "Tint"}, [this] {
        const auto* panel = Shown<PVA::GUI::ImageColorPaletteView>();
        return panel != nullptr && panel->ShowsNoTint();
    }));
    EXPECT_EQ(LitTabs(), "Tint") << "the bar lights the open panel's tab";
    EXPECT_TRUE(Picture("image-tint-no-tint-portrait"));
}
#endif

// The gallery stands in as a folder holding one small picture; the lights button's background
// image is what the gallery browser sets.
class ImageBrowseTest : public pva_test::PanelsFixture {
protected:
    // Drawn from the start, with no picture yet.
    void PrepareLayout() override
    {
        PanelsFixture::PrepareLayout();
        Background("h-lights");
    }
    // Writes the picture before the gallery is built on its folder, and points the image files at
    // a temporary folder where the tests can look for them. The base comes first because the
    // gallery needs its scheduler_ and the data folder is set through its container_.
    void SetUp() override
    {
        PanelsFixture::SetUp();
        folder_ = pva_test::UniqueTempPath("pva-gallery");
        std::filesystem::create_directories(folder_);
        // Four by two pixels, so eight are appended to the empty buffer. Red runs from 0 to 7 * 30
        // = 210, which still fits a byte. A test later finds the picture again by its sides, 4 + 2
        // = 6.
        engine::Texture picture{4, 2, {}, "cat"};
        for (int i = 0; i < 8; ++i) {
            picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(i * 30), 120, 200, 255});
        }
        const auto png = engine::TextureCodec::EncodeToPng(picture);
        ASSERT_TRUE(png.Ok());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the gallery can read it. Binary mode keeps the PNG's bytes from being
        // altered on platforms that translate line ends.
        std::ofstream(folder_ / "cat.png", std::ios::binary).write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
        data_ = pva_test::UniqueTempPath("pva-gallery-data");
        container_->Resolve<PVA::GUI::AssetDataFileManager>().SetDataFolder(data_);
        gallery_ = std::make_unique<engine::FolderImageGallery>(scheduler_, folder_);
        // The bridge gets a plain pointer and gallery_ stays the owner, which is why TearDown
        // takes the pointer back before it destroys the gallery. The folders go last, after the
        // base fixture is down.
        PVA::Core::AndroidBridge::SetGallery(gallery_.get());
    }
    void TearDown() override
    {
        PVA::Core::AndroidBridge::SetGallery(nullptr);
        gallery_.reset();
        PanelsFixture::TearDown();
        std::filesystem::remove_all(folder_);
        std::filesystem::remove_all(data_);
    }
    // Writes an empty picture and hands back the attribute, so a test that calls it starts without
    // a background even though PrepareLayout() has already set one.
    AttributePtr Background(const std::string& uid) { return Attribute(uid, PropertyType::Background, AttributeType::ImageSource, DynamicValue(std::string())); }
    // Selects the control that owns the attribute, so selection and open attribute cannot
    // disagree. It runs no frame, so a test can look at the gallery right after the command.
    void Browse(const AttributePtr& attribute, const char* mode)
    {
        Select({attribute->GetParentControl()->Uid()});
        Open(attribute);
        Command("edit_control_attribute_mode", mode);
    }
    // Past the picker's answer and the picture's load (which waits half a second at most for the
    // photo's orientation): a write still due would have come by then.
    void PastAnyPick() { Frames(90); }
    // The image may be there before its picture has loaded, so callers ask for the sprite as well.
    engine::Image* DrawnPicture(const std::string& uid)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
        return facade && facade->GetControlView() ? facade->GetControlView()->ImageSourceImage() : nullptr;
    }
    PVA::GUI::AppIconPickerMenuController& Picker() { return container_->Resolve<PVA::GUI::AppIconPickerMenuController>(); }
    // Finds the picker's item by the icon its model names, passing over items without a model.
    // Null when no item shows that icon.
    PVA::GUI::AppIconPickerMenuIconView* IconView(const std::string& name)
    {
        for (auto* view : container_->Resolve<PVA::GUI::AppIconPickerMenuView>().MenuItems) {
            if (view->Model() && view->Model()->IconName == name) {
                return view;
            }
        }
        return nullptr;
    }

    std::filesystem::path folder_;
    std::filesystem::path data_;
    std::unique_ptr<engine::FolderImageGallery> gallery_;
};

TEST_F(ImageBrowseTest, AGalleryPickIsStoredByItsHashSetInOneUndoStepAndDrawn)
{
    const auto background = Background("h-lights");
    const bool couldUndo = Undo().CanUndo();
    Browse(background, "BrowseFile");
    EXPECT_NE(Panels().CurrentState(), nullptr);
    // The value starts empty and the pick comes back some frames later; a text of 32 characters is
    // the sign that the hash has been written.
    ASSERT_TRUE(FramesUntil([&] { return ValueText(background).size() == 32; })) << "the picked picture's hash";
    const auto hash = ValueText(background);
    // The state is current, as checked above, yet shows no panel view: browsing goes on in the
    // gallery.
    EXPECT_EQ(Shown<PVA::GUI::DynamicUiPanel>(), nullptr) << "no panel of its own";
    const auto stored = data_ / "Images" / (hash + ".png");
    EXPECT_TRUE(std::filesystem::exists(stored)) << "kept in the image folder under its hash";
    // Filed under the control's key here, because a control's background was set. The widget's own
    // icon, in the gallery tab's test, goes under the widget's key instead.
    const auto key = PVA::GUI::AssetDataFileManager::GetControlAssetKey(*Control("h-lights"));
    EXPECT_TRUE(container_->Resolve<PVA::GUI::AssetDataFileManager>().IsFileLoaded(key, hash)) << "one of the widget's images";
    // Waited for separately, since the value can be written before the picture is loaded and
    // drawn.
    ASSERT_TRUE(FramesUntil([&] { return DrawnPicture("h-lights") && DrawnPicture("h-lights")->GetSprite(); })) << "the button shows it";
    EXPECT_EQ(DrawnPicture("h-lights")->GetSprite()->texture->width + DrawnPicture("h-lights")->GetSprite()->texture->height, 6);

    Undo().Undo();
    EXPECT_EQ(ValueText(background), "") << "one step";
    EXPECT_EQ(Undo().CanUndo(), couldUndo);
}

// Three ways a pick must not write: the state was left, the gallery was already open, and nothing
// was chosen.
TEST_F(ImageBrowseTest, APickAfterTheStateWasLeftOrACancelledPickWritesNothingAndAnOpenGalleryIsNotAskedAgain)
{
    const auto background = Background("h-lights");
    Browse(background, "BrowseFile");
    ASSERT_TRUE(gallery_->IsPickerBusy()) << "entering opened the gallery";
    Panels().ResetStateToDefault();
    PastAnyPick();
    EXPECT_EQ(ValueText(background), "") << "the user moved on before the pick came back";

    // A pick while the gallery is still open: the second entry asks nothing more.
    Browse(background, "BrowseFile");
    ASSERT_TRUE(gallery_->IsPickerBusy());
    // Enters the same mode again while the first pick is pending. A second request would bring a
    // second write, which the undo and the wait below would reveal: the text would turn from empty
    // back into a hash.
    Command("edit_control_attribute_mode", "BrowseFile");
    ASSERT_TRUE(FramesUntil([&] { return ValueText(background).size() == 32; }));
    const auto hash = ValueText(background);
    Undo().Undo();
    PastAnyPick();
    EXPECT_EQ(ValueText(background), "") << "one pick, one write";

    // Takes away the one picture but leaves the gallery itself in place, so it is asked as usual
    // and has nothing to give.
    std::filesystem::remove(folder_ / "cat.png");
    Panels().ResetStateToDefault();
    Browse(background, "BrowseFile");
    PastAnyPick();
    EXPECT_EQ(ValueText(background), "") << "an empty gallery is a cancelled pick";
}

TEST_F(ImageBrowseTest, TheIconBrowserOpensThePickerOnTheAttributesIconAndEachPickIsAStep)
{
    const auto icon = Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(std::string("action_widgets.svg")));
    Select({"h-lights"});
    Open(icon);
    Command("edit_control_attribute_mode", "BrowseIcon");
    Frames(2);
    auto* tabs = PVA::GUI::IconPickerStateController::Instance();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CurrentType(), PVA::GUI::AppIconPickerStateType::Icons);
    EXPECT_EQ(Picker().Mode(), PVA::GUI::IconPicketMenuModel::ControlAttribute);
    EXPECT_EQ(Picker().MarkedIcon(), "action_widgets.svg") << "the attribute's icon is marked";

    const auto& models = Picker().Models();
    ASSERT_GE(models.size(), 2u);
    // Takes an icon other than the marked one, so that the first pick is a real change: the second
    // model when the list starts with action_widgets.svg, else the first.
    const auto other = models[0].IconName == "action_widgets.svg" ? models[1].IconName : models[0].IconName;
    ASSERT_NE(IconView(other), nullptr);
    Picker().OnMenuIconClick(*IconView(other));
    EXPECT_EQ(ValueText(icon), other);
    // Picks the same icon twice. The text does not change, but the pick still counts: the first
    // undo leaves the new icon and the second returns to action_widgets.svg.
    Picker().OnMenuIconClick(*IconView(other));
    EXPECT_EQ(ValueText(icon), other) << "the same icon again";
    Undo().Undo();
    EXPECT_EQ(ValueText(icon), other) << "was a step of its own";
    Undo().Undo();
    EXPECT_EQ(ValueText(icon), "action_widgets.svg");

    // Reloaded for another control: the picker stays open and picks go there.
    const auto music = Attribute("h-music", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(std::string("action_widgets.svg")));
    Select({"h-music"});
    // Hands the running state a new control and attribute without leaving it, so the picker keeps
    // its Icons tab. The next pick must reach the music button and leave the lights button alone.
    Panels().ReloadCurrentState(PVA::GUI::EditorPanelStateData{Control("h-music"), music, AttributeEditType::BrowseIcon});
    EXPECT_EQ(tabs->CurrentType(), PVA::GUI::AppIconPickerStateType::Icons);
    Picker().OnMenuIconClick(*IconView(other));
    EXPECT_EQ(ValueText(music), other);
    EXPECT_EQ(ValueText(icon), "action_widgets.svg");

    // Left: the picker may stay, its picks write nothing.
    Panels().ResetStateToDefault();
    // The item may be gone by now, hence the check for null. If it is still there, a pick that
    // wrote would turn the music button's icon into action_widgets.svg, which the last line would
    // notice.
    if (auto* view = IconView("action_widgets.svg")) {
        Picker().OnMenuIconClick(*view);
    }
    EXPECT_EQ(ValueText(music), other);
}

// No attribute panel is open here: switching the picker to its gallery tab is enough to start the
// pick, and the result goes to the edited widget's icon.
TEST_F(ImageBrowseTest, TheIconPickersGalleryTabMakesThePictureTheWidgetsIcon)
{
    WidgetIcon("h-lights", AttributeType::ImageSource, DynamicValue(std::string("action_widgets.svg")));
    const auto icon = PVA::Core::WidgetUtils::GetCurrentWidgetAttribute(PropertyType::Icon, AttributeType::ImageSource);
    ASSERT_NE(icon, nullptr) << "the edited widget's icon";
    // Read back rather than assumed, so the undo is measured against what the widget really held
    // before the pick.
    const auto before = ValueText(icon);
    PVA::GUI::IconPickerStateController::Instance()->SetState(PVA::GUI::AppIconPickerStateType::BrowseNative);
    ASSERT_TRUE(FramesUntil([&] { return ValueText(icon).size() == 32; })) << "the picture's hash";
    const auto widget = Control("h-lights")->GetParentWidget();
    EXPECT_TRUE(container_->Resolve<PVA::GUI::AssetDataFileManager>().IsFileLoaded(PVA::GUI::AssetDataProvider::GetAssetKey(*widget), ValueText(icon)))
        << "one of the widget's images";
    Undo().Undo();
    EXPECT_EQ(ValueText(icon), before);
}

#ifdef PVA_WITH_QT
// The gallery's picture on the lights button, and the icon picker opened by the icon browser, to
// build/screenshots/panels/.
TEST_F(ImageBrowseTest, PicturesOfTheGalleryAndIconBrowsers)
{
    const auto background = Background("h-lights");
    Browse(background, "BrowseFile");
    // The screenshot has to wait until the picture is on the button, not just until its hash is
    // stored.
    ASSERT_TRUE(FramesUntil([&] { return DrawnPicture("h-lights") && DrawnPicture("h-lights")->GetSprite(); }));
    Frames(2);
    EXPECT_TRUE(Picture("image-browse-picked-portrait"));

    Panels().ResetStateToDefault();
    const auto icon = Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(std::string("action_widgets.svg")));
    Select({"h-lights"});
    Open(icon);
    Command("edit_control_attribute_mode", "BrowseIcon");
    Frames(30);
    EXPECT_TRUE(Picture("icon-browser-portrait"));
}
#endif

} // namespace
} // namespace ImagePanelsTest

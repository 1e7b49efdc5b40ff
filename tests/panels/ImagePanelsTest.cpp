// The image panels in the composed editor: the tint panel, the clipboard image picker, the gallery
// and icon browsers, and the widget's image files behind them.
#include "panels/PanelsFixture.h"

#include "engine/scene/SvgImage.h"
#include "panels/images/EditorAttributePanelImageTintState.h"
#include "panels/images/ImageColorPaletteItemView.h"
#include "panels/images/ImageColorPaletteView.h"
#include "plugins/ControlMacrotypeManager.h"
#include "presentation/views/ControlView.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <gtest/gtest.h>


namespace ImagePanelsTest {
namespace {

using namespace PVA::Core::Models;
using PVA::GUI::InteractableComponentStateType;

class ImageTintTest : public pva_test::PanelsFixture {
protected:
    // An icon on the lights button, white, drawn from the start.
    void PrepareLayout() override
    {
        PanelsFixture::PrepareLayout();
        Attribute("h-lights", PropertyType::Icon, AttributeType::ImageSource, DynamicValue("action_widgets.svg"));
        Attribute("h-lights", PropertyType::Icon, AttributeType::ImageColor, DynamicValue(engine::Color::White()));
    }
    PVA::GUI::ImageColorPaletteView* OpenTint(const std::string& uid = "h-lights")
    {
        source_ = Control(uid)->GetProperty(PropertyType::Icon)->GetAttribute(AttributeType::ImageSource);
        Select({uid});
        Open(source_);
        Command("edit_control_attribute_mode", "Tint");
        Frames(1);
        return Shown<PVA::GUI::ImageColorPaletteView>();
    }
    AttributePtr Tint() const { return source_->GetProperty()->GetAttribute(AttributeType::ImageColor); }
    engine::Color StoredTint() const { return Tint()->GetValue()->Value.As<engine::Color>().value_or(engine::Color{}); }
    engine::SvgImage* DrawnIcon(const std::string& uid)
    {
        const auto facade = PVA::GUI::ControlFacade::Of(*Control(uid));
        return facade && facade->GetControlView() ? facade->GetControlView()->ImageSourceIconImage() : nullptr;
    }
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
    void Answer(const char* button)
    {
        WaitForDialog();
        Click(*scene_.FindObject("SimpleDialogMenu")->Find(std::string("Menu/") + button)->GetComponent<PVA::GUI::Button>());
        WaitForDialog();
    }
    std::string DialogTitle() const
    {
        return scene_.FindObject("SimpleDialogMenu")->Find("Menu/Title")->GetComponent<PVA::GUI::UiLabel>()->GetText();
    }
    AttributePtr source_;
};

TEST_F(ImageTintTest, TheIconShowsInEveryTintTheCurrentOneRingedATapWritesTheTintAndItIsDrawn)
{
    const auto& tints = PVA::GUI::PanelsUiSettings::Instance()->GetTintPaletteColors();
    ASSERT_GE(tints.size(), 3u);
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr) << "an icon shown by the control is a picture to tint";
    ASSERT_EQ(view->Items().size(), tints.size());
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{0}) << "white is the first tint";
    EXPECT_FALSE(view->ShowsNoTint());
    auto* icon = DrawnIcon("h-lights");
    ASSERT_NE(icon, nullptr);
    auto* copy = view->Items()[2]->_selectedBackgroundImage->Find("Icon")->GetComponent<engine::SvgImage>();
    EXPECT_EQ(copy->GetIcon(), icon->GetIcon()) << "each tint shows the control's own icon";
    EXPECT_EQ(copy->GetColor(), tints[2]);

    const auto source = ValueText(source_);
    Click(*view->Items()[2]->_button.Get());
    Frames(2);
    EXPECT_EQ(StoredTint(), tints[2]) << "the tint, not the picture";
    EXPECT_EQ(ValueText(source_), source);
    EXPECT_EQ(icon->GetColor(), tints[2]) << "the icon is drawn in the tint";
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{2});
    Undo().Undo();
    EXPECT_EQ(StoredTint(), engine::Color::White());
}

// With the catalogue's defaults, which the resets write.
class ImageTintResetTest : public ImageTintTest {
protected:
    void SetUp() override
    {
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
    Click(*view->Items()[3]->_button.Get());
    ASSERT_EQ(StoredTint(), tints[3]);
    const auto source = ValueText(source_);
    ASSERT_FALSE(source.empty());

    Click(view->ResetTab());
    WaitForDialog();
    EXPECT_EQ(DialogTitle(), "Reset Tint?") << "the tab names the tint";
    Answer("Cancel");
    EXPECT_EQ(StoredTint(), tints[3]) << "cancelled";
    EXPECT_EQ(Ringed(*view), std::vector<std::size_t>{3});

    Click(view->ResetTab());
    Answer("Accept");
    EXPECT_EQ(ValueText(source_), source) << "the tab leaves the picture";
    EXPECT_TRUE(Ringed(*view).empty()) << "no tint ringed after the tint's reset";

    Command("ui_reset_value");
    WaitForDialog();
    EXPECT_NE(DialogTitle(), "Reset Tint?") << "the tool bar's reset is the picture's";
    Answer("Accept");
    EXPECT_EQ(ValueText(source_), "") << "the picture went back to its default";
    EXPECT_EQ(StoredTint(), tints[3]) << "and the tint stayed";
}

TEST_F(ImageTintTest, AControlWithoutAPictureGetsNoPanelAndAPictureWithoutATintIsSaidSo)
{
    const bool couldUndo = Undo().CanUndo();
    source_ = Attribute("h-music", PropertyType::Icon, AttributeType::ImageSource, DynamicValue(""));
    Select({"h-music"});
    Open(source_);
    Command("edit_control_attribute_mode", "Tint");
    Frames(1);
    EXPECT_EQ(Shown<PVA::GUI::ImageColorPaletteView>(), nullptr) << "nothing to tint";

    Panels().ResetStateToDefault();
    std::dynamic_pointer_cast<Property>(Control("h-lights")->GetProperty(PropertyType::Icon))->RemoveAttribute(AttributeType::ImageColor);
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ShowsNoTint());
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
    auto* view = OpenTint();
    ASSERT_NE(view, nullptr);
    Click(*view->Items()[4]->_button.Get());
    Frames(2);
    EXPECT_TRUE(Picture("image-tint-portrait"));
    Panels().ResetStateToDefault();
    std::dynamic_pointer_cast<Property>(Control("h-lights")->GetProperty(PropertyType::Icon))->RemoveAttribute(AttributeType::ImageColor);
    ASSERT_NE(OpenTint(), nullptr);
    Frames(2);
    EXPECT_TRUE(Picture("image-tint-no-tint-portrait"));
}
#endif

} // namespace
} // namespace ImagePanelsTest

/*
 * Checks the press ripples of the kit's controls and the border that frames a panel. A ripple
 * takes a texture from a shared pool on a press, animates an image with it and gives it back once
 * faded, and the variants differ in clipping, size and timing. The tests drive touches or call
 * Animate, step the manual clock by whole frames and look at the alpha, scale and held texture on
 * the way. Pointer calls run a frame of their own, which the timings count. The border tests cover
 * hiding, edge sizes and redrawing.
 */
#include "KitScene.h"
#include "support/KitBorder.h"
#include "engine/scene/Mask.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx_FullMask.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx_NoMask.h"
#include "toolkit/gui/ripple/UiRippleVfxActionIcons.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"
#include "toolkit/gui/ripple/UiRippleVfx.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"

namespace RipplesTest {
namespace {

using MerrowinLab::Utils::TextureStaticFactory;

class Ripples : public ThemeTests::KitScene {
protected:
    // A touchable control in the middle of the 1080 x 1920 screen.
    template <class Ripple>
    Ripple& Control(engine::Vector2 size)
    {
        // The object is placed at the centre, (540, 960), so a 400 x 100 control covers x 340 to
        // 740 and y 910 to 1010; the touch points used below lie inside it.
        auto& object = Object("Control", nullptr, size);
        object.AddComponent<engine::Image>();
        return object.AddComponent<Ripple>();
    }
    // True when the pool hands the texture out again, that is, it was given back.
    static bool Pooled(const std::shared_ptr<engine::Texture>& texture, int size)
    {
        // Asking takes a texture out of the pool, so this check changes the pool and a repeated
        // call may answer differently. The size must be the one the texture was made with, or a
        // different texture comes back.
        return TextureStaticFactory::GetTextureRGBA32(size, size) == texture;
    }
};

// A control drawn rounded is tinted whole in its shape: no circle cut square by a clipper.
TEST_F(Ripples, APressOnARoundedControlTintsItsShapeAndTheNextPressOnASquareOneGrowsACircle)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx>({400, 100});
    auto& shape = *ripple.Owner().GetComponent<engine::Image>();
    // The sprite is copied so that its border can be set without touching the one Create returned.
    auto rounded = std::make_shared<engine::Sprite>(*engine::Sprite::Create(std::make_shared<engine::Texture>()));
    rounded->border = {16, 16, 16, 16};
    shape.SetSprite(rounded);
    // The sprite's border together with the Sliced type marks the shape as rounded; switching the
    // type to Simple below is enough to bring the circle back.
    shape.SetType(engine::Image::Type::Sliced);
    ripple._shape = &shape;
    ripple._color = {0.2f, 0.4f, 0.8f, 0.5f};
    harness_.PointerDown({640, 960});
    ASSERT_NE(ripple.RippleImage(), nullptr);
    EXPECT_EQ(ripple.RippleImage()->GetSprite(), shape.GetSprite()) << "the shape's own corners";
    EXPECT_EQ(ripple.RippleImage()->Transform().AnchorMax(), (engine::Vector2{1, 1})) << "over the whole control";
    EXPECT_EQ(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr) << "no square clip";
    Run(0.31);
    // The tint rises to the alpha of the ripple's colour, 0.5, and is read from the colour itself,
    // where the circle tests read Alpha().
    EXPECT_NEAR(ripple.RippleImage()->GetColor().a, 0.5f, 1e-3);
    harness_.PointerUp({640, 960});
    Run(0.31);
    EXPECT_NEAR(ripple.RippleImage()->GetColor().a, 0, 1e-3);

    // The sprite keeps its border, so the type alone changes the outcome, and the choice is made
    // anew at each press and not once at start-up.
    shape.SetType(engine::Image::Type::Simple);
    harness_.PointerDown({640, 960});
    EXPECT_EQ(ripple.RippleImage()->Transform().SizeDelta(), (engine::Vector2{100, 100})) << "a circle again";
    EXPECT_NE(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
    harness_.PointerUp({640, 960});
}

TEST_F(Ripples, APressedRippleGrowsFromTheTouchClippedAndGivesItsTextureBackAfterTheRelease)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx>({400, 100});
    harness_.PointerDown({640, 960}); // 100 right of the centre
    ASSERT_NE(ripple.RippleImage(), nullptr);
    EXPECT_EQ(ripple.RippleImage()->Transform().SizeDelta(), (engine::Vector2{100, 100}));
    // The test keeps its own reference, so the texture outlives the ripple's hold on it and can be
    // recognised when the pool hands it out again.
    const auto texture = ripple.HeldTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 200); // 400 capped at 200
    // The circle starts under the finger: 640 - 540 puts it 100 to the right of the control's
    // middle.
    EXPECT_NEAR(ripple.RippleImage()->Transform().LocalPosition().x, 100, 1e-3);
    EXPECT_NE(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
    Run(0.31);
    // The pressed ripple grows to 7 times the density, 7 * 2.625 = 18.375, after 31 frames, and
    // stays fully opaque while held.
    EXPECT_NEAR(ripple.RippleImage()->Transform().LocalScale().x, 7 * 2.625f, 1e-3);
    EXPECT_FLOAT_EQ(ripple.RippleImage()->Alpha(), 1);

    harness_.PointerUp({640, 960});
    // The release's frame and these 13 make 0.14 s. The 16 frames that follow bring it to 0.30 s,
    // by which time the texture, the sprite and the clipper are gone.
    Run(0.13); // with the release's own frame, half the fade
    EXPECT_NEAR(ripple.RippleImage()->Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(ripple.HeldTexture());
    Run(0.16);
    EXPECT_FALSE(ripple.HeldTexture());
    EXPECT_EQ(ripple.RippleImage()->GetSprite(), nullptr);
    EXPECT_EQ(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
    EXPECT_TRUE(Pooled(texture, 200));
}

TEST_F(Ripples, APressHeldPastTheGrowFadesFromTheFrameOfItsReleaseAndEndsHidden)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx>({400, 100});
    harness_.PointerDown({540, 960});
    Run(0.5); // grown to 7 x 2.625: the clipped circle covers the control, so only the fade shows
    ASSERT_FLOAT_EQ(ripple.RippleImage()->Alpha(), 1);
    harness_.PointerUp({540, 960});
    // No frame is stepped here: the release's own frame must already lower the alpha, or a tap
    // would seem to lag.
    EXPECT_LT(ripple.RippleImage()->Alpha(), 0.95f) << "the release shows in the frame that handles it";
    Run(0.3);
    EXPECT_FLOAT_EQ(ripple.RippleImage()->Alpha(), 0);
    EXPECT_FALSE(ripple.HeldTexture());
    EXPECT_EQ(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
}

TEST_F(Ripples, ASecondPressHoldsOneTextureAndADisabledRippleIgnoresPresses)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx>({400, 100});
    harness_.PointerDown({540, 960});
    const auto first = ripple.HeldTexture();
    harness_.PointerUp({540, 960});
    // A tenth of a second is part of the way into the fade, so the second press arrives while the
    // first ripple still holds its texture.
    Run(0.1);
    harness_.PointerDown({540, 960});
    // Two outcomes are fine: the first texture is back in the pool, or the ripple took it out
    // again. The pool is asked first, and if the ripple holds the texture the pool hands out
    // another one and the second half decides.
    EXPECT_TRUE(Pooled(first, 200) || ripple.HeldTexture() == first); // the first one went back before the second
    harness_.PointerUp({540, 960});
    Run(0.4);
    EXPECT_FALSE(ripple.HeldTexture());

    ripple.Enable(false);
    harness_.PointerDown({540, 960});
    EXPECT_FALSE(ripple.HeldTexture());
}

TEST_F(Ripples, TheTabRippleFlashesOnceWithoutADensityFactorAndThenLetsGo)
{
    auto& ripple = Control<PVA::GUI::UiRippleVfx>({400, 100});
    harness_.PointerDown({540, 960});
    ASSERT_NE(ripple.RippleImage(), nullptr);
    // This ripple peaks at 0.5, so after one frame the alpha is about 0.056; after 15 more frames
    // it is on its way down at about 0.444.
    EXPECT_NEAR(ripple.RippleImage()->Alpha(), 0.5f / 9, 1e-3) << "the press's own frame, a ninth of the way up";
    Run(0.15);
    EXPECT_NEAR(ripple.RippleImage()->Alpha(), 0.5f * 8 / 9, 1e-3) << "a frame past the peak";
    Run(0.16);
    // The pulse ends by itself while the pointer is still down, as no release is sent in this
    // test.
    EXPECT_NEAR(ripple.RippleImage()->Alpha(), 0, 1e-3);
    // The final scale is a plain 7, where the pressed ripple multiplies by the density and reaches
    // 18.375.
    EXPECT_NEAR(ripple.RippleImage()->Transform().LocalScale().x, 7, 1e-3);
    EXPECT_FALSE(ripple.HeldTexture());
    EXPECT_EQ(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
}

TEST_F(Ripples, TheCentredRippleSizesToTheControlPulsesFromItsMiddleAndClearsItself)
{
    auto& ripple = Control<PVA::GUI::UiRippleVfxSwitchThumb>({48, 48});
    // A disabled ripple ignores Animate completely: not even the image is created.
    ripple.Enable(false);
    ripple.Animate();
    EXPECT_EQ(ripple.RippleImage(), nullptr);

    ripple.Enable(true);
    // The colour has to be set before Animate, because it is painted into the texture, as the red
    // byte checked below shows.
    ripple._color = {1, 0, 0, 1};
    ripple.Animate();
    ASSERT_NE(ripple.RippleImage(), nullptr);
    EXPECT_EQ(ripple.RippleImage()->Transform().SizeDelta(), (engine::Vector2{48, 48}));
    ASSERT_TRUE(ripple.HeldTexture());
    const auto texture = ripple.HeldTexture();
    EXPECT_EQ(texture->width, 48);
    // Four bytes per pixel: row 24, column 24 of a 48 wide texture starts at (24 * 48 + 24) * 4 =
    // 4704, the red byte. Index 3 is the alpha of the first pixel, in a corner.
    EXPECT_EQ(texture->rgba[(24 * 48 + 24) * 4], 255); // a red circle in the middle
    EXPECT_EQ(texture->rgba[3], 0);                      // transparent in the corner
    Run(0.15);
    // The pulse is at its peak after 0.15 s and gone after 0.31 s in total, without any touch or
    // release.
    EXPECT_NEAR(ripple.RippleImage()->Alpha(), 1, 1e-3);
    Run(0.16);
    EXPECT_FALSE(ripple.HeldTexture());
    EXPECT_FLOAT_EQ(ripple.RippleImage()->Alpha(), 0);
    EXPECT_TRUE(Pooled(texture, 48));

    // A new colour clears a running pulse at once.
    ripple.Animate();
    // The check follows without a frame in between, so SetColor itself has to stop the pulse and
    // give the texture back.
    ripple.SetColor({0, 0, 1, 1});
    EXPECT_FALSE(ripple.HeldTexture());
}

TEST_F(Ripples, TwoQuickPressesOnAnUnclippedRippleHoldOneTextureAndNoneAfterTheFadeOut)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx_NoMask>({400, 100});
    harness_.PointerDown({540, 960});
    const auto first = ripple.HeldTexture();
    harness_.PointerUp({540, 960});
    Run(0.1);
    harness_.PointerDown({540, 960});
    // The rule is the same as for the clipped ripple: the earlier texture was returned or is the
    // one in use, never a second one held beside it.
    EXPECT_TRUE(Pooled(first, 200) || ripple.HeldTexture() == first);
    // This variant adds no clipper even while pressed, so nothing has to be removed after the
    // fade.
    EXPECT_EQ(ripple.Owner().GetComponent<engine::RectMask2D>(), nullptr);
    harness_.PointerUp({540, 960});
    Run(0.31);
    EXPECT_FALSE(ripple.HeldTexture());
}

TEST_F(Ripples, TheFullMaskRippleClipsByTheControlsGraphicUntilItClears)
{
    auto& ripple = Control<PVA::GUI::UiRipplePressedVfx_FullMask>({400, 100});
    harness_.PointerDown({540, 960});
    // The clipper here is a Mask, which cuts by the control's own graphic, where the other ripples
    // use the rectangle of a RectMask2D.
    const auto* mask = ripple.Owner().GetComponent<engine::Mask>();
    ASSERT_NE(mask, nullptr);
    // The control's graphic doubles as the mask, and it must stay visible or the control would
    // vanish during a press.
    EXPECT_TRUE(mask->ShowMaskGraphic());
    harness_.PointerUp({540, 960});
    Run(0.31);
    EXPECT_FALSE(ripple.HeldTexture());
    // The mask is taken off with the texture, so an idle control is not clipped.
    EXPECT_EQ(ripple.Owner().GetComponent<engine::Mask>(), nullptr);
}

TEST_F(Ripples, TheIconRippleSizesToTheIconAndLetsGoAfterTheRelease)
{
    auto& ripple = Control<PVA::GUI::UiRippleVfxActionIcons>({48, 48});
    harness_.PointerDown({540, 960});
    ASSERT_TRUE(ripple.HeldTexture());
    // Texture and image both take the icon's 48 px, where the 400 wide control gets a 200 px
    // texture and a 100 px circle.
    EXPECT_EQ(ripple.HeldTexture()->width, 48);
    EXPECT_EQ(ripple.RippleImage()->Transform().SizeDelta(), (engine::Vector2{48, 48}));
    // The ripple sits on the icon's middle, with no offset for a touch at the centre.
    EXPECT_FLOAT_EQ(ripple.RippleImage()->Transform().LocalPosition().x, 0);
    harness_.PointerUp({540, 960});
    Run(0.31);
    EXPECT_FALSE(ripple.HeldTexture());
}

TEST_F(Ripples, AButtonForwardsItsPressesToItsRippleUnlessDisabled)
{
    auto& object = Object("Button", nullptr, {400, 100});
    // The button is kept inactive until its graphic and ripple are assigned, so it finds both when
    // it starts.
    object.SetActive(false);
    auto& background = object.AddComponent<engine::Image>();
    // The ripple lives on a child object without an Image, so the press lands on the button's
    // background and has to be passed on.
    auto& ripple = Object("Ripple", &object, {400, 100}).AddComponent<PVA::GUI::UiRipplePressedVfx>();
    auto& button = object.AddComponent<PVA::GUI::UiButton>();
    button._mainGraphic = background;
    button._rippleVfx = ripple;
    object.SetActive(true);
    harness_.PointerDown({540, 960});
    EXPECT_TRUE(ripple.HeldTexture());
    harness_.PointerUp({540, 960});
    Run(0.31);
    EXPECT_FALSE(ripple.HeldTexture());

    button.SetState(PVA::GUI::InteractableComponentStateType::Disabled);
    // The button's state switches the ripple itself on and off. Disabled turns it off, so the
    // press below holds no texture, and Enabled turns it on again.
    EXPECT_FALSE(ripple.IsEnabled());
    harness_.PointerDown({540, 960});
    EXPECT_FALSE(ripple.HeldTexture());
    harness_.PointerUp({540, 960});
    button.SetState(PVA::GUI::InteractableComponentStateType::Enabled);
    EXPECT_TRUE(ripple.IsEnabled());
}

class Border : public ThemeTests::KitScene {
protected:
    Border()
    {
        // The panel is 300 x 200, the height from which the edge length is worked out in the first
        // border test.
        border_ = &KitSupport::FramedPanel(harness_.GetScene(), harness_.RootCanvas(), {0, 0}, {300, 200});
        Frame();
    }
    PVA::GUI::UIBorder* border_ = nullptr;
};

TEST_F(Border, SizeZeroHidesTheEdgesAndANewSizeShowsThemAgainRunningBetweenTopAndBottom)
{
    // Size zero deactivates the edge objects and does not just make them thin, so a later size has
    // to activate them again.
    border_->SetSize(0);
    EXPECT_FALSE(border_->_topBorder->Owner().ActiveSelf());
    EXPECT_FALSE(border_->_leftBorder->Owner().ActiveSelf());
    border_->SetSize(2);
    EXPECT_TRUE(border_->_rightBorder->Owner().ActiveSelf());
    // Thickness is the height of a horizontal edge and the width of a vertical one.
    EXPECT_FLOAT_EQ(border_->_topBorder->Transform().SizeDelta().y, 2);
    EXPECT_FLOAT_EQ(border_->_leftBorder->Transform().SizeDelta().x, 2);
    // The side edges get their length from the layout, so a frame runs before the rectangle is
    // read.
    Frame();
    // The left edge runs between the top and bottom ones: 200 - 2 * 2 = 196, so the corners are
    // not drawn twice, which would show with a translucent colour.
    EXPECT_FLOAT_EQ(border_->_leftBorder->Transform().GetRect().height, 196);
    EXPECT_FLOAT_EQ(border_->GetBorderSize(PVA::GUI::UIBorder::BorderSide::Left), 2);
}

TEST_F(Border, TheSameColourDoesNotRedrawAndAnotherOneDoes)
{
    border_->SetColor({1, 0, 0, 1});
    EXPECT_EQ(border_->_botBorder->GetColor(), (engine::Color{1, 0, 0, 1}));
    border_->_botBorder->SetColor({0, 1, 0, 1}); // drawn over by hand: only a redraw would undo it
    border_->SetColor({1, 0, 0, 1});
    EXPECT_EQ(border_->_botBorder->GetColor(), (engine::Color{0, 1, 0, 1}));
    // Only the alpha differs from the last colour, and that already counts as a new one and
    // repaints the edge.
    border_->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(border_->_botBorder->GetColor(), (engine::Color{1, 0, 0, 0.5f}));
}

} // namespace
} // namespace RipplesTest

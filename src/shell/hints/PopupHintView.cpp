/*
 * Shows one hint at a time in a panel that looks for a free spot on the screen. The first SetModel
 * applies the theme through SetUp, and each SetModel then sets texts and sizes. Show picks the
 * place from the panel's current size, so SetModel has to run before it. Hide only fades the
 * panel; switching it off is left to the caller's callback.
 */
#include "shell/hints/PopupHintView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "presentation/views/CornerSprites.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"
#include "toolkit/theme/PopupHintUiSettings.h"
#include "toolkit/theme/ThemeRules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace PVA::GUI {

// A copied view still refers to the source's parts, so the three handles are moved to their
// counterparts in the clone. Settings isn't part of the scene and stays shared.
void PopupHintView::RemapReferences(const engine::CloneMap& map)
{
    Background = map.MapComponent(Background.Get());
    Title = map.MapComponent(Title.Get());
    Message = map.MapComponent(Message.Get());
}

std::string PopupHintView::TransformText(std::string text)
{
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

void PopupHintView::SetUp()
{
    // Set before anything can return, so the set-up runs once. Settings must therefore be assigned
    // before the first SetModel; without it just the animation is prepared.
    isSetUp_ = true;
    // Without a factory `animation_` stays null, and Show and Hide switch without a fade.
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        animation_ = factory->Create(TransitionAnimationType::Fade, Owner(), Background.Get());
    }
    if (!Settings) {
        return;
    }
    auto& panel = Owner().Transform();
    panel.SetAnchoredPosition(Settings->GetPopupPosition());
    panel.SetSizeDelta({panel.SizeDelta().x, Settings->GetPopupMinHeight()});
    if (auto* background = Background.Get()) {
        background->SetColor(Settings->GetPopupBackgroundColor());
        // Rounded like the menus: the theme's corner value is the ground's multiplier.
        background->SetSprite(CornerSprites::Rounded(CornerSprites::PanelRadius));
        background->SetType(engine::Image::Type::Sliced);
        background->SetPixelsPerUnitMultiplier(Settings->GetRoundedCornerMultiplier());
    }
    const auto margin = Settings->GetLabelMargin();
    // Sets the vertical position first, then the left and right offsets while keeping y. The right
    // margin is negated because that offset is measured from the right edge. An unset font leaves
    // the label's own in place.
    const auto style = [&](UiLabel* label, float y, std::int32_t size, float spacing, const ThemeFont& font, engine::Color colour) {
        if (!label) {
            return;
        }
        auto& rect = label->Owner().Transform();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        rect.SetOffsetMin({margin.left, rect.OffsetMin().y});
        rect.SetOffsetMax({-margin.right, rect.OffsetMax().y});
        label->SetFontSize(size);
        label->SetLetterSpacing(spacing);
        if (font.IsSet()) {
            label->SetFont(font.Key);
        }
        label->SetColor(colour);
    };
    // The title hangs from the panel's top, so its margin is negative; the message stands on the
    // bottom, so its margin is positive.
    style(Title.Get(), -Settings->GetTitleMarginTop(), Settings->GeTextFontSize(), Settings->GetTextLetterSpacing(), Settings->GetTextFont(),
          Settings->GetTextFontColor(InteractableComponentStateType::Enabled));
    style(Message.Get(), Settings->GetMessageMarginBot(), Settings->GeMessageFontSize(), Settings->GetMessageLetterSpacing(),
          Settings->GetMessageFont(), Settings->GetMessageFontColor(InteractableComponentStateType::Enabled));
}

void PopupHintView::SetModel(const PopupHintModel& model)
{
    if (!isSetUp_) {
        SetUp();
    }
    model_ = model;
    const float density = ThemeRules::Density();
    const auto height = [](UiLabel* label, float value) {
        if (label) {
            auto& rect = label->Owner().Transform();
            rect.SetSizeDelta({rect.SizeDelta().x, value});
        }
    };
    if (auto* title = Title.Get()) {
        title->SetText(TransformText(model.Title));
    }
    if (auto* message = Message.Get()) {
        message->SetText(TransformText(model.Message));
    }
    height(Title.Get(), model.TitleHeight * density);
    height(Message.Get(), model.MessageHeight * density);
    auto& panel = Owner().Transform();
    // The size is set afresh from the model each time, so the widening below doesn't add up from
    // hint to hint.
    panel.SetSizeDelta({model.HintSize.width * density, model.HintSize.height * density});
    // Wide enough for either text, with a little of the margins to spare.
    const auto margin = Settings ? Settings->GetLabelMargin() : engine::RectOffset{};
    const auto widthOf = [](UiLabel* label) { return label ? label->Owner().Transform().GetRect().width : 0.0f; };
    // For a panel 280 wide with side margins of 16, the stretched labels are narrower than the
    // panel, so the result is 280 + 0.15 * 32 = 284.8.
    const float width = std::max({panel.SizeDelta().x, widthOf(Title.Get()), widthOf(Message.Get())}) + 0.15f * (margin.left + margin.right);
    panel.SetSizeDelta({width, panel.SizeDelta().y});
}

namespace {

bool Overlap(const std::array<engine::Vector2, 4>& a, const std::array<engine::Vector2, 4>& b)
{
    // Corner 0 is the bottom left and corner 2 the top right, so this holds for unrotated boxes.
    // The comparisons are strict: boxes that only share an edge don't overlap.
    return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
}

} // namespace

void PopupHintView::PlaceClearOfText()
{
    auto& panel = Owner().Transform();
    const engine::Vector2 authored = Settings ? Settings->GetPopupPosition() : panel.AnchoredPosition();
    // An earlier hint may have left the panel lower down, so the search starts again from the
    // authored place.
    panel.SetAnchoredPosition(authored);
    std::vector<std::array<engine::Vector2, 4>> texts;
    for (auto* root : Owner().GetScene().Roots()) {
        for (const auto* text : root->GetComponentsInChildren<engine::Text>(false)) {
            // The panel's own labels are left out; otherwise it would collide with itself at every
            // position.
            if (!text->GetText().empty() && text->IsActiveAndEnabled() && !text->Owner().IsChildOf(Owner()) && &text->Owner() != &Owner()) {
                texts.push_back(text->Transform().GetWorldCorners());
            }
        }
    }
    const auto* parent = Owner().Parent();
    const float floor = parent ? parent->Transform().GetWorldCorners()[0].y : 0;
    const float step = ThemeRules::Px(8);
    // Tries 0, 8, 16 dp and so on below the authored place. It returns at the first spot clear of
    // all collected texts, or gives up once the panel's bottom edge drops below the parent's. With
    // no texts, the first spot inside the parent is taken.
    for (float drop = 0;; drop += step) {
        panel.SetAnchoredPosition({authored.x, authored.y - drop});
        const auto box = panel.GetWorldCorners();
        if (box[0].y < floor) {
            break;
        }
        if (std::none_of(texts.begin(), texts.end(), [&box](const auto& text) { return Overlap(box, text); })) {
            return;
        }
    }
    panel.SetAnchoredPosition(authored);
}

void PopupHintView::Show()
{
    // The place is settled while a hidden panel is still inactive, so it doesn't appear in one
    // spot and jump to another.
    PlaceClearOfText();
    Owner().SetActive(true);
    if (animation_) {
        animation_->Enter(nullptr);
    }
}

void PopupHintView::Hide(std::function<void()> onComplete)
{
    // Without an animation the callback runs at once, before Hide returns, and may be empty.
    if (animation_) {
        animation_->Exit(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

} // namespace PVA::GUI

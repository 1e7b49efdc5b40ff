/*
 * Builds the hint bubble's template, in which the size flows from the text outwards. The label's
 * preferred width and wrapped height feed the vertical group, which adds the padding, and the
 * fitter then sizes the root to the result. HintView is added last because it is handed the
 * finished label and layout group.
 */
#include "app/views/HintViewTemplate.h"

#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutElement.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/VerticalLayoutGroup.h"
#include "menus/MenuViewParts.h"
#include "presentation/views/CornerSprites.h"
#include "presentation/views/HintView.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI::Views {

namespace {
using P = MenuViewParts;
constexpr float TextWidthDp = 240;
constexpr float PaddingDp = 12;
} // namespace

engine::ViewTemplate HintViewTemplate::Build()
{
    return engine::ViewTemplate{Name,
        [](engine::SceneObject& root) {
            // Rounded like the menus and the popup hint.
            auto& ground = P::Fill(root, P::FieldColor);
            ground.SetSprite(CornerSprites::Rounded(P::Px(8)));
            ground.SetType(engine::Image::Type::Sliced);
            auto& layout = root.AddComponent<engine::VerticalLayoutGroup>();
            // The padding is in whole pixels and the cast drops any fraction, so 31.5 becomes 31.
            const auto padding = static_cast<int>(P::Px(PaddingDp));
            layout.SetPadding({padding, padding, padding, padding});
            layout.SetChildControlWidth(true);
            layout.SetChildControlHeight(true);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
            // The root takes the group's preferred size: 240 dp of text and 12 dp on both sides
            // make it about 264 dp wide.
            auto& fitter = root.AddComponent<engine::ContentSizeFitter>();
            fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
            auto& text = root.GetScene().CreateObject("Text", &root);
            // Without a preferred width here, a long hint would ask for the width of its unwrapped
            // line.
            text.AddComponent<engine::LayoutElement>().SetPreferredWidth(P::Px(TextWidthDp));
            auto& label = P::Label(text, "", P::Px(15), P::TextColor, engine::TextAnchor::UpperLeft);
            label.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
            auto& view = root.AddComponent<HintView>();
            view.TextLabel = &label;
            view.Layout = &layout;
        },
        false};
}

} // namespace PVA::GUI::Views

/*
 * Builds the save dialog on the shared form frame and adds an icon area holding two stacked
 * children, a glyph and a picture. Build leaves the glyph active and the picture hidden;
 * UpdateModel swaps them when a sprite arrives.
 */
#include "menus/dialogs/SaveWidgetDialogMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/SvgIconBundle.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"

namespace PVA::GUI {

SaveWidgetDialogMenuView& SaveWidgetDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    using P = MenuViewParts;
    auto& view = BuildFrame<SaveWidgetDialogMenuView>(scene, layer, "SaveWidgetDialogMenu", {false, false, false, P::Px(72)});
    auto& icon = GuiRect::Create(scene, "AppIcon", *view._extra, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {P::Px(64), P::Px(64)});
    // Until the application's icon arrives (a desktop may have none) a widget glyph stands in,
    // never an empty box.
    auto& glyph = P::Stretch(scene, "Glyph", icon);
    auto& glyphImage = glyph.AddComponent<engine::SvgImage>();
    glyphImage.SetRaycastTarget(false);
    glyphImage.SetColor(P::MutedText);
    // With no icon provider the glyph object is still created, just without an icon set.
    if (auto* icons = Core::Utils::IconsBundleProvider::Instance()) {
        glyphImage.SetIcon(icons->GetIconSprite("action_widgets"));
    }
    view._glyph = &glyph;
    auto& picture = P::Stretch(scene, "Picture", icon);
    view._appImage = &P::Fill(picture, {1, 1, 1, 1});
    // Hidden until it has a sprite, or its opaque white fill would cover the glyph.
    picture.SetActive(false);
    view.SetTitleText(TitleText);
    view.SetAcceptText("Save");
    view.SetCancelText("Cancel");
    return view;
}

// The swap goes one way: after a first sprite the glyph stays off, and later sprites only replace
// the picture.
void SaveWidgetDialogMenuView::UpdateModel(std::shared_ptr<const engine::Sprite> appIcon)
{
    if (appIcon) {
        _appImage->SetSprite(std::move(appIcon));
        _appImage->Owner().SetActive(true);
        _glyph->SetActive(false);
    }
}

} // namespace PVA::GUI

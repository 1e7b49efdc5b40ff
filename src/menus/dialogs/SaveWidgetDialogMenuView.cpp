#include "menus/dialogs/SaveWidgetDialogMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"

namespace PVA::GUI {

SaveWidgetDialogMenuView& SaveWidgetDialogMenuView::Build(engine::Scene& scene, engine::SceneObject& layer)
{
    using P = MenuViewParts;
    auto& view = BuildFrame<SaveWidgetDialogMenuView>(scene, layer, "SaveWidgetDialogMenu", {false, false, false, P::Px(72)});
    auto& icon = GuiRect::Create(scene, "AppIcon", *view._extra, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {P::Px(64), P::Px(64)});
    view._appImage = &P::Fill(icon, P::FieldColor);
    view.SetTitleText(TitleText);
    view.SetAcceptText("SAVE");
    view.SetCancelText("CANCEL");
    return view;
}

void SaveWidgetDialogMenuView::UpdateModel(std::shared_ptr<const engine::Sprite> appIcon)
{
    if (appIcon) {
        _appImage->SetSprite(std::move(appIcon));
        _appImage->SetColor({1, 1, 1, 1});
    }
}

} // namespace PVA::GUI

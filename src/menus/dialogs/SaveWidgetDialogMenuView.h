#pragma once

#include "menus/dialogs/DialogFormView.h"
#include "shell/dialogs/ISaveWidgetDialogView.h"

namespace PVA::GUI {

// Offers to save a changed widget on leaving the editor: its application's icon, cancel and save.
class SaveWidgetDialogMenuView final : public DialogFormView, public ISaveWidgetDialogView {
public:
    static constexpr const char* TitleText = "Save changes to the widget?";

    static SaveWidgetDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer);

    void SubscribeToAccept(std::function<void()> callback) override { SubscribeToAcceptClick(std::move(callback)); }
    void SubscribeToCancel(std::function<void()> callback) override { DialogFormView::SubscribeToCancel(std::move(callback)); }
    // None keeps the picture shown.
    void UpdateModel(std::shared_ptr<const engine::Sprite> appIcon) override;

    engine::Image* _appImage = nullptr;
    // The stand-in shown while there is no application icon.
    engine::SceneObject* _glyph = nullptr;
};

} // namespace PVA::GUI

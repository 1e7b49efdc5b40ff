#pragma once

#include "engine/loop/CancellationSource.h"
#include "shell/dialogs/DialogMenuViewState.h"
#include "shell/dialogs/ISaveWidgetDialogView.h"

#include <functional>
#include <memory>
#include <string>

namespace PVA::GUI {

// The save-widget dialog: shows the widget's stored app icon; each button closes it and hands on to
// the opener's callback, which decides what follows.
class DialogMenuSaveWidgetState final : public DialogMenuViewState {
public:
    using AppIconCallback = std::function<void(std::shared_ptr<const engine::Sprite>)>;
    // The stored app icon under a layout hash, called back on the main thread unless cancelled.
    using AppIconRequest = std::function<void(const std::string& hash, engine::CancellationToken token, AppIconCallback done)>;

    DialogMenuSaveWidgetState(const MenuLayerViewParts& view, IDialogMenuStateController& dialogs, ISaveWidgetDialogView& dialogView,
                              AppIconRequest appIcons);

private:
    void EnterDialog(const std::any& args) override;
    std::function<void()> ClosingFirst(std::function<void()> answer);

    ISaveWidgetDialogView& dialogView_;
    AppIconRequest appIcons_;
    std::unique_ptr<engine::CancellationSource> iconRequest_;
};

} // namespace PVA::GUI

#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "shell/popups/PopupProvider.h"

namespace PVA::GUI {

// Opens and closes popups on ShowPopupEvent and on the "open_ui_menu" command. Subscribes at
// construction, so it handles a request before the GUI controller reads the popups' flags.
class PopupController : public Core::Controllers::Singleton<PopupController> {
public:
    explicit PopupController(PopupProvider& provider);

    void TryShowPopup(const Core::Signals::ShowPopupEventSignalData& data);
    bool IsAllPopupsInactive() const { return provider_.Active().empty(); }
    // Every popup hides itself through its own hide request (a drag on the grid starts).
    void HideAllExplicit();
    // "open_ui_menu" with a popup type's exact name opens that popup.
    static void OnOpenUiMenu(const std::string& value);

private:
    PopupProvider& provider_;
    engine::CompositeDisposable subscriptions_;
    engine::Subscription recheck_;
};

} // namespace PVA::GUI

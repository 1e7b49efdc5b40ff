#pragma once

#include "shell/popups/IPopup.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

// The popups made so far, one per type, made on first request and kept for the app's life.
class PopupProvider {
public:
    // Places a new popup's view under the popups base.
    using Place = std::function<void(IPopup&)>;

    PopupProvider(IPopupFactory& factory, Place place) : factory_(factory), place_(std::move(place)) {}

    IPopup* GetEntity(Core::Signals::PopupType type);
    std::vector<IPopup*> GetAll() const;
    std::vector<IPopup*> Active() const;
    // Hides directly, without events: every popup with all set, else only the open ones.
    void HideAll(bool all);

private:
    IPopupFactory& factory_;
    Place place_;
    std::vector<std::unique_ptr<IPopup>> popups_;
};

} // namespace PVA::GUI

/*
 * Finds popups by type in a flat list and has the factory make a missing one. The list owns the
 * popups and callers get plain pointers, which stay valid as the list grows because each popup has
 * its own allocation.
 */
#include "shell/popups/PopupProvider.h"

#include <algorithm>

namespace PVA::GUI {

IPopup* PopupProvider::GetEntity(Core::Signals::PopupType type)
{
    const auto found = std::find_if(popups_.begin(), popups_.end(), [type](const auto& p) { return p->Type() == type; });
    if (found != popups_.end()) {
        return found->get();
    }
    auto popup = factory_.Create(type);
    if (!popup) {
        // A failed creation is not remembered, so the next request tries again.
        return nullptr;
    }
    if (place_) {
        place_(*popup);
    }
    popups_.push_back(std::move(popup));
    return popups_.back().get();
}

std::vector<IPopup*> PopupProvider::GetAll() const
{
    std::vector<IPopup*> all;
    for (const auto& popup : popups_) {
        all.push_back(popup.get());
    }
    return all;
}

std::vector<IPopup*> PopupProvider::Active() const
{
    std::vector<IPopup*> active;
    for (const auto& popup : popups_) {
        if (popup->IsActive()) {
            active.push_back(popup.get());
        }
    }
    return active;
}

void PopupProvider::HideAll(bool all)
{
    // Walks a copy, so Show may add popups meanwhile.
    for (auto* popup : GetAll()) {
        if (all || popup->IsActive()) {
            popup->Show(false, {}, nullptr);
        }
    }
}

} // namespace PVA::GUI

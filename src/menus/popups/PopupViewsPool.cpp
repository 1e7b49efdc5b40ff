/*
 * Answers repeat requests from a map of view addresses, so a view must outlive its use through the
 * pool; an empty template counts as none.
 */
#include "menus/popups/PopupViewsPool.h"

namespace PVA::GUI {

PopupView* PopupViewsPool::Get(Core::Signals::PopupType type)
{
    if (const auto made = views_.find(type); made != views_.end()) {
        return made->second;
    }
    const auto found = templates_.find(type);
    if (found == templates_.end() || !found->second) {
        return nullptr;
    }
    PopupView& view = found->second();
    views_.emplace(type, &view);
    return &view;
}

} // namespace PVA::GUI

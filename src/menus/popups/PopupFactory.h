#pragma once

#include "shell/popups/IPopup.h"

#include <functional>
#include <map>

namespace PVA::GUI {

// Makes the popup of a type from the maker bound for it at composition; none for a type without
// one.
class PopupFactory final : public IPopupFactory {
public:
    using Maker = std::function<std::unique_ptr<IPopup>()>;

    void Bind(Core::Signals::PopupType type, Maker maker) { makers_[type] = std::move(maker); }
    std::unique_ptr<IPopup> Create(Core::Signals::PopupType type) override
    {
        const auto found = makers_.find(type);
        return found == makers_.end() ? nullptr : found->second();
    }

private:
    std::map<Core::Signals::PopupType, Maker> makers_;
};

} // namespace PVA::GUI

#pragma once

#include "engine/scene/SvgIcon.h"
#include "shell/toolbar/ToolBarViewModelBase.h"

#include <memory>
#include <string>
#include <utility>

namespace PVA::GUI {

// An editor tab: a tool, a property, an attribute or an edit option, with its icon. The icon is
// either loaded already or named by its theme key.
class ToolBarTabEditor_ViewModel final : public ToolBarViewModelBase {
public:
    using Icon = std::shared_ptr<const engine::SvgIcon>;

    ToolBarTabEditor_ViewModel(Icon icon, std::string iconKey, std::string text, ActionCommandType command,
                               InteractableComponentStateType state)
        : ToolBarViewModelBase(std::move(text), std::move(command), state), TabIcon(std::move(icon)), TabIconKey(std::move(iconKey))
    {
    }

    Icon TabIcon;
    std::string TabIconKey;
};

} // namespace PVA::GUI

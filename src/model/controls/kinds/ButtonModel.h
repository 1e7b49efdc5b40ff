#pragma once

#include "model/controls/ControlModel.h"

#include <cstddef>
#include <optional>

namespace PVA::Core::Models {

// A push button. Inside tabs or a toggle bar its parent places it: it cannot be moved or
// resized there, and the last button cannot be deleted.
class ButtonModel final : public ControlModelOf<ButtonModel> {
public:
    ButtonModel() : ControlModelOf("", ControlType::Button) { SetControlGroup(ControlGroup::Button); }
    ButtonModel(const ButtonModel&) = default;

    bool CanBeDeleted() const override;
    bool CanBeMoved() const override;
    bool CanBeResized() const override;
    bool IsHideOnDeleteInEditor() const override;

private:
    // The number of buttons of the tabs or toggle bar holding this one; absent elsewhere.
    std::optional<std::size_t> ButtonStripSize() const;
};

} // namespace PVA::Core::Models

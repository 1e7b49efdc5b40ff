#pragma once

#include "model/enums/ControlType.h"
#include "plugins/ControlContextMenuMacrodata.h"
#include "plugins/ControlMacrotypeStructureObject.h"
#include "plugins/IMacrotypeParent.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Network {

// One control type of the macrotype catalogue at one UI version.
class ControlMacrotype : public IMacrotypeParent {
public:
    std::string Uid;
    // The UI version of this macrotype, as decimal text.
    std::string UIVersionPVA;
    std::string controlTypePva;
    bool isVisible = false;
    bool isCompound = false;
    bool ignoreChildProperties = false;
    bool disableInnerSizeConstraints = false;
    bool canBeParent = false;
    // The child slots of a compound control.
    std::vector<ControlMacrotypeStructureObject> children;
    std::vector<PVA::Core::Services::ControlPropertyMacrotypeData> properties;
    std::optional<ControlContextMenuMacrodata> contextMenu;

    // Derived from controlTypePva when parsed.
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;

    const std::vector<ControlMacrotypeStructureObject>& Children() const override { return children; }
    // ControlType from controlTypePva (a member name or its number); None otherwise.
    void Initialize();
    // UIVersionPVA as an unsigned number, else the default UI version.
    std::uint32_t GetUiVersion() const;

    // Value equality over Uid, UIVersionPVA and controlTypePva.
    bool operator==(const ControlMacrotype& other) const
    {
        return Uid == other.Uid && UIVersionPVA == other.UIVersionPVA && controlTypePva == other.controlTypePva;
    }
    std::size_t GetHashCode() const;

private:
    mutable std::uint32_t version_ = 0;
};

} // namespace PVA::Network

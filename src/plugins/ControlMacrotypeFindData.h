#pragma once

#include "model/enums/ControlType.h"
#include "plugins/Version.h"

#include <cstddef>
#include <cstdint>

namespace PVA::Core::Models {
class ControlModel;
class ControlPreset;
} // namespace PVA::Core::Models

namespace PVA::Network {

// The key of a control lookup: a control type at a UI version.
struct ControlMacrotypeFindData {
    PVA::Network::Version Version;
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;

    ControlMacrotypeFindData() = default;
    ControlMacrotypeFindData(PVA::Core::Models::ControlType type, PVA::Network::Version version)
        : Version(std::move(version)), ControlType(type) {}
    // At the highest version.
    explicit ControlMacrotypeFindData(PVA::Core::Models::ControlType type) : ControlMacrotypeFindData(type, "20") {}
    // The version of the macrotype the control was made from ("9" and None without a control).
    static ControlMacrotypeFindData FromControl(const PVA::Core::Models::ControlModel* control);
    static ControlMacrotypeFindData FromPreset(const PVA::Core::Models::ControlPreset& preset);

    bool operator==(const ControlMacrotypeFindData& other) const
    {
        return ControlType == other.ControlType && Version == other.Version;
    }
    std::int32_t GetHashCode() const;
};

} // namespace PVA::Network

template <>
struct std::hash<PVA::Network::ControlMacrotypeFindData> {
    std::size_t operator()(const PVA::Network::ControlMacrotypeFindData& key) const
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(key.GetHashCode()));
    }
};

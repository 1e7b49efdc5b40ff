#pragma once

#include "link/info/GatewayParamItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace PVA::Network {

class NetworkPluginParamsModel;

// What a new gateway record takes from a catalog parameter: its direction, its nullability and
// ordinal position read from text (false and 0 when they do not read), its event code, and the
// five values both sides carry.
class GatewayPluginFields {
public:
    explicit GatewayPluginFields(const NetworkPluginParamsModel& param);

    // The parameter feeds the control.
    bool IsOutput() const { return out_; }
    bool Nullable() const { return nullable_; }
    std::uint32_t Ordinal() const { return ordinal_; }
    // The custom event code, else the catalog event's; none without either.
    const std::optional<std::string>& Event() const { return event_; }
    // Type, range, default, formatting and description on both sides.
    void FillValues(NetworkCore::GatewayParamItem::Values& values) const;
    // The parameter's OS-interface text: its own plugin when its text carried one, else the
    // catalog plugin it belongs to (the text almost never carries one).
    std::string OsParam() const;

private:
    const NetworkPluginParamsModel& param_;
    bool out_;
    bool nullable_;
    std::uint32_t ordinal_ = 0;
    std::optional<std::string> event_;
};

} // namespace PVA::Network

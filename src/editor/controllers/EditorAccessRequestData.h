#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace PVA::Core::Controllers {

enum class EditAccessMode : std::int32_t {
    Widget = 0,
    Preset = 1,
};

// One edit-access request waiting for the desktop's answer.
struct EditorAccessRequestData {
    // Called with true when access was granted, and the request itself.
    using Callback = std::function<void(bool, const EditorAccessRequestData&)>;

    EditAccessMode Mode = EditAccessMode::Widget;
    std::string LayoutUid;
    std::string WidgetUid;
    std::string Version;
    // The token of the busy indicator started for it; empty without one.
    std::string PreloaderId;
    Callback OnEditAccess;
    // Tells requests for the same widget apart; 0 before it is sent.
    std::uint64_t Serial = 0;
};

} // namespace PVA::Core::Controllers

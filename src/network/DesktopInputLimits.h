#pragma once

#include "link/info/ControlParamItem.h"
#include "link/info/InfoText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace NetworkCore {
class EventInfo;
class LayoutInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Network {

// The limits on what the desktop sends, checked where it arrives. Each check returns why the
// input is refused (a short text that never quotes the input at length), or nothing.
class DesktopInputLimits {
public:
    // Ids, uids and hashes.
    static constexpr std::size_t MaxIdLength = 64;
    // Names, descriptions, versions, info texts.
    static constexpr std::size_t MaxTextLength = 16 * 1024;
    // The value of one pushed control parameter.
    static constexpr std::size_t MaxPushedValueBytes = 1024 * 1024;
    // The base64 text of one storage item.
    static constexpr std::size_t MaxStorageItemBytes = 16 * 1024 * 1024;
    // Grid positions and sizes, in cells: room for the longest scrolling column the control limit
    // admits, far below where cell arithmetic in floats loses whole cells.
    static constexpr float MaxGridCells = 100'000;

    static std::optional<std::string> CheckId(std::string_view what, const NetworkCore::InfoText& id);
    static std::optional<std::string> CheckText(std::string_view what, const NetworkCore::InfoText& text);
    static std::optional<std::string> CheckPushedParam(const NetworkCore::ControlParamItem& item);
    static std::optional<std::string> CheckStorageItem(const std::string& id, const std::string& base64Value);
    static std::optional<std::string> CheckEvent(const NetworkCore::EventInfo& event);
    // The record as it came: its ids and texts, its widgets' and assets'. (A second widget with a
    // uid already there is dropped by the link as it reads the record.)
    static std::optional<std::string> CheckLayoutRecord(const NetworkCore::LayoutInfo& layout);
    // The decoded layout: every control's grid position inside its parent's grid and its size
    // above 0, and no control uid twice in a widget.
    static std::optional<std::string> CheckLayoutModel(const Core::Models::ILayout& layout);
};

} // namespace PVA::Network

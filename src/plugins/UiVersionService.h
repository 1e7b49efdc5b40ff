#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

// The app's default UI version (the first two characters of the app version read as a number),
// and the comparison of UI version texts.
class UiVersionService {
public:
    static std::uint32_t UiVersion() { return uiVersion_; }
    // An app version whose first two characters are no number gives 0.
    static void SetAppVersion(std::string_view appVersion);

    // 1 when left is greater, -1 when right is, 0 when equal; text that is no number counts as 0.
    static int CompareVersions(const std::optional<std::string>& left, const std::optional<std::string>& right);
    // The greatest text, the last of equal ones; none for an empty sequence (a widget without
    // controls).
    static std::optional<std::string> GetHighestVersion(const std::vector<std::optional<std::string>>& versions);
    // The highest catalogue version of the control's type and of every descendant's type.
    static std::uint32_t GetPresetUiVersion(const PVA::Core::Models::ControlModel& model);

private:
    static inline std::uint32_t uiVersion_ = 0;
};

} // namespace PVA::Network

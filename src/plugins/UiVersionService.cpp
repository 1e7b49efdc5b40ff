/*
 * Derives the default UI version from the app version, compares UI version texts as numbers, and
 * finds the highest version that a control tree's types have in the catalogue. The default is
 * shared static state: it is 0 until SetAppVersion runs, and the tree lookup falls back on it
 * while there is no distributor instance.
 */
#include "plugins/UiVersionService.h"

#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"

#include <algorithm>
#include <charconv>

namespace PVA::Network {

namespace {

// Signed decimal text; 0 when it is not one.
std::int32_t SignedOrZero(const std::optional<std::string>& text)
{
    if (!text) {
        return 0;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be consumed, so "12a", "+5", an empty text and a number too large for 32
    // bits all give 0, while "-3" is accepted.
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

std::uint32_t HighestVersionOf(PVA::Core::Models::ControlType type)
{
    const auto* distributor = ControlMacrotypeDataDistributor::Instance();
    return distributor ? distributor->GetControlHighestVersion(type) : UiVersionService::UiVersion();
}

} // namespace

void UiVersionService::SetAppVersion(std::string_view appVersion)
{
    const auto head = appVersion.substr(0, 2);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    // Both characters must belong to the number: "12.4" gives 12, but "9.1" is cut to "9." and
    // gives 0.
    uiVersion_ = (error == std::errc() && end == head.data() + head.size()) ? value : 0;
}

int UiVersionService::CompareVersions(const std::optional<std::string>& left, const std::optional<std::string>& right)
{
    const auto a = SignedOrZero(left);
    const auto b = SignedOrZero(right);
    return a > b ? 1 : (a < b ? -1 : 0);
}

std::optional<std::string> UiVersionService::GetHighestVersion(const std::vector<std::optional<std::string>>& versions)
{
    if (versions.empty()) {
        return std::nullopt;
    }
    auto result = versions.front();
    for (auto it = versions.begin() + 1; it != versions.end(); ++it) {
        // Comparing with < 1 lets an equal later text win: "2" followed by "02" returns "02".
        if (CompareVersions(result, *it) < 1) {
            result = *it;
        }
    }
    return result;
}

std::uint32_t UiVersionService::GetPresetUiVersion(const PVA::Core::Models::ControlModel& model)
{
    auto highest = HighestVersionOf(model.GetControlType());
    for (const auto& child : model.GetChildrenRecursive()) {
        highest = std::max(highest, HighestVersionOf(child->GetControlType()));
    }
    return highest;
}

} // namespace PVA::Network

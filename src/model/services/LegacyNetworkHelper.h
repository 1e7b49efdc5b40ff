#pragma once

#include "link/info/ControlParamItem.h"

#include <memory>
#include <string>

namespace engine {
struct Texture;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// Short uids for layouts, widgets, controls and plugin links, images sent as base64 text, and
// the record of one control parameter.
class LegacyNetworkHelper {
public:
    // 8 lower-case hexadecimal characters of a new random GUID; no uniqueness check. Any thread.
    static std::string GetUId();
    // "tmp" followed by GetUId(): a temporary uid. Any thread.
    static std::string GetTmpUId();

    // The PNG or JPEG the base64 text holds; text that is not such an image gives a 2 x 2
    // texture. Never throws.
    static std::shared_ptr<engine::Texture> GetTextureFromBase64String(const std::string& text);

    // The parameter record of the control's attribute with the given value, for the active
    // layout and the current widget.
    static NetworkCore::ControlParamItem CreateControlParam(const Models::ControlModel& control, const Models::IAttribute& attribute,
                                                            const std::string& controlParamValue);
};

} // namespace PVA::Core::Services

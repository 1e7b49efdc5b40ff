#pragma once

#include <memory>

namespace engine {
struct Sprite;
struct SvgIcon;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The picture a control's view shows for its image source: its drawn image, else its icon.
struct ControlPicture {
    std::shared_ptr<const engine::Sprite> Sprite;
    std::shared_ptr<const engine::SvgIcon> Icon;

    explicit operator bool() const { return Sprite || Icon; }
    // None when the control's view shows neither.
    static ControlPicture Of(const Core::Models::ControlModel& control);
};

} // namespace PVA::GUI

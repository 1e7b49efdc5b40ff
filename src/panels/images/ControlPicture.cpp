/*
 * Takes the picture from the control's live view rather than from its attributes, so the result is
 * what the view shows at the moment of the call.
 */
#include "panels/images/ControlPicture.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

ControlPicture ControlPicture::Of(const Core::Models::ControlModel& control)
{
    const auto facade = ControlFacade::Of(control);
    const auto* view = facade ? facade->GetControlView() : nullptr;
    if (view == nullptr) {
        return {};
    }
    // A hidden image, or one without a sprite, falls through to the icon, so at most one of the
    // two fields is set.
    if (const auto* image = view->ImageSourceImage(); image != nullptr && image->Owner().ActiveInHierarchy() && image->GetSprite()) {
        return {image->GetSprite(), nullptr};
    }
    if (const auto* icon = view->ImageSourceIconImage(); icon != nullptr && icon->Owner().ActiveInHierarchy() && icon->GetIcon()) {
        return {nullptr, icon->GetIcon()};
    }
    return {};
}

} // namespace PVA::GUI

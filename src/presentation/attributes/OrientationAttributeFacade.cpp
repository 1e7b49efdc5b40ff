/*
 * Applies an orientation value by control kind: a Track property makes the control's own facade
 * lay itself out again, and any other property sets the fill direction of the target's image.
 */
#include "presentation/attributes/OrientationAttributeFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/enums/Orientation.h"
#include "presentation/controls/LineFacade.h"
#include "presentation/controls/ValueTrackFacade.h"

namespace PVA::GUI {

using Core::Models::Orientation;

void OrientationAttributeFacade::Draw()
{
    // Text that parses to no orientation returns here and leaves the present layout or fill as it
    // was.
    const auto orientation = MerrowinLab::EnumUtils::TryParseNameOrNumber<Orientation>(ValueText());
    if (!orientation || !Property()) {
        return;
    }
    if (Property()->GetPropertyType() != Core::Models::PropertyType::Track) {
        auto* image = Target() ? Target()->GetComponent<engine::Image>() : nullptr;
        if (image) {
            image->SetFillMethod(*orientation == Orientation::Vertical ? engine::Image::FillMethod::Vertical
                                                                       : engine::Image::FillMethod::Horizontal);
        }
        return;
    }
    // The parsed value is not handed on: it only gates the redraw, and the facade is asked to redo
    // its whole layout. A control with neither facade type is left alone.
    const auto control = Control();
    const auto facade = control ? control->Facade() : nullptr;
    if (auto* track = dynamic_cast<ValueTrackFacade*>(facade.get())) {
        track->InitializeLayout();
    } else if (auto* line = dynamic_cast<LineFacade*>(facade.get())) {
        line->Draw(Core::Models::GridPropType::All);
    }
}

} // namespace PVA::GUI

/*
 * Shows one property's attributes: the property is cached as the selected one, which later back
 * navigation reads, and its parent control becomes the working control.
 */
#include "editor/states/EditorControlPropertyAttributesState.h"

#include "foundation/view/EditorCachedObjects.h"
#include "model/contracts/IProperty.h"

namespace PVA::Core::States {

void EditorControlPropertyAttributesState::OnStateEnter(const std::any& args)
{
    SetArgs(args);
    property_ = ArgAs<Models::IProperty>(args);
    // Without a property the cache is left alone and no control is announced.
    if (!property_) {
        return;
    }
    Controllers::EditorCachedObjects::CacheSelectedProperty(property_);
    StartWorkingWith(property_->GetParentControl());
}

} // namespace PVA::Core::States

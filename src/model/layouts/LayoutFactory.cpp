/*
 * Builds layouts through the container and returns them as ILayout, so callers need not know the
 * concrete class.
 */
#include "model/layouts/LayoutFactory.h"

#include "engine/container/Container.h"
#include "model/layouts/ApplicationLayoutModel.h"

namespace PVA::Core::Models {

std::shared_ptr<ILayout> LayoutFactory::Create()
{
    return std::shared_ptr<ILayout>(container_.Instantiate<ApplicationLayoutModel>());
}

} // namespace PVA::Core::Models

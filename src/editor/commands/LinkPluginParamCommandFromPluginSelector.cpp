/*
 * Runs the link and unlink operations bound by the publisher as one undoable step on an attribute,
 * and refreshes the attribute-edit tabs after each direction. The command itself knows nothing of
 * plugins or routes.
 */
#include "editor/commands/LinkPluginParamCommandFromPluginSelector.h"

#include "editor/commands/IAttributeEditTabRefresher.h"
#include "model/contracts/IAttribute.h"

#include <stdexcept>

namespace PVA::Core::Commands {

LinkPluginParamCommandFromPluginSelector::LinkPluginParamCommandFromPluginSelector(std::shared_ptr<Models::IAttribute> context,
                                                                                   Operation link, Operation unlink,
                                                                                   Operation restorePrevious)
    : context_(std::move(context)), link_(std::move(link)), unlink_(std::move(unlink)), restorePrevious_(std::move(restorePrevious))
{
    // A missing restorePrevious is accepted, since it means that no parameter was linked before.
    if (!context_ || !link_ || !unlink_) {
        throw std::invalid_argument("LinkPluginParamCommandFromPluginSelector needs an attribute and its link and unlink operations");
    }
}

std::shared_ptr<Models::ICustomEditableObject> LinkPluginParamCommandFromPluginSelector::Context() const
{
    return context_;
}

void LinkPluginParamCommandFromPluginSelector::Do()
{
    link_();
    IAttributeEditTabRefresher::TryUpdate();
}

void LinkPluginParamCommandFromPluginSelector::Undo()
{
    // Runs ahead of unlink_, so the popup data already holds the previous parameter when the
    // unlinking starts.
    if (restorePrevious_) {
        restorePrevious_();
    }
    unlink_();
    IAttributeEditTabRefresher::TryUpdate();
}

} // namespace PVA::Core::Commands

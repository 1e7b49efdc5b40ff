#pragma once

#include "model/contracts/ICommand.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Links an attribute to a plugin parameter picked in the plugin selector. The publisher binds the
// selector's popup data into the three operations: link and unlink start the route service's
// asynchronous work (not awaited), restorePrevious puts the previously linked parameter back
// into the popup data and is empty when there was none.
class LinkPluginParamCommandFromPluginSelector final : public Models::ICommand {
public:
    using Operation = std::function<void()>;

    LinkPluginParamCommandFromPluginSelector(std::shared_ptr<Models::IAttribute> context, Operation link, Operation unlink,
                                             Operation restorePrevious);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::IAttribute> context_;
    Operation link_;
    Operation unlink_;
    Operation restorePrevious_;
};

} // namespace PVA::Core::Commands

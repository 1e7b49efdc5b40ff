#pragma once

#include "model/contracts/ICommand.h"
#include "plugins/ContextMenuItemModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::GUI {

class ContextMenuItemsEditor;

// One edit of the context-menu editor's list as one undo step: the gateway commands the edit
// publishes run inside this one and are undone with it; the list is put back as it was before.
class ContextMenuEditCommand final : public Core::Models::ICommand {
public:
    using Step = std::function<void(ContextMenuItemsEditor&)>;

    // revert runs after the list is put back (a caption written into a gateway is written back).
    ContextMenuEditCommand(std::weak_ptr<ContextMenuItemsEditor> editor, std::shared_ptr<Core::Models::ICustomEditableObject> context, Step apply,
                           Step revert = {});

    std::shared_ptr<Core::Models::ICustomEditableObject> Context() const override { return context_; }
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::weak_ptr<ContextMenuItemsEditor> editor_;
    std::shared_ptr<Core::Models::ICustomEditableObject> context_;
    Step apply_;
    Step revert_;
    std::vector<Network::ContextMenuItemModel> before_;
};

} // namespace PVA::GUI

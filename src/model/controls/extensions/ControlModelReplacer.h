#pragma once

#include <memory>

namespace PVA::Core::Models {

class ControlModel;

// Maps a slave or master of a dynamic cluster to the control that stands for it in the editor's
// context menu.
class ControlModelReplacer {
public:
    // A slave becomes its master; a master then becomes its parent control. Null stays null.
    static void ReplaceSlaveToParentOfMaster(std::shared_ptr<ControlModel>& model);
};

} // namespace PVA::Core::Models

#pragma once

#include "editor/clipboard/ControlClipboardData.h"

#include <memory>
#include <vector>

namespace PVA::Core::Services {

// One clipboard entry: the prepared copy of a control tree (new uids, no facade, no parent), the
// control copied, and one record per control of the tree, root first.
struct ControlClipboardMasterData {
    std::shared_ptr<Models::ControlModel> Control;
    std::shared_ptr<Models::ControlModel> Target;
    std::vector<ControlClipboardData> DataList;
};

} // namespace PVA::Core::Services

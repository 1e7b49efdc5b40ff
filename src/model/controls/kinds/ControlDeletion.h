#pragma once

#include <memory>

namespace PVA::Core::Models {

class ControlModel;

// Deletes a control the compound kinds dropped: through the editor when it runs, else by
// removing it from its parent and deleting the model.
class ControlDeletion {
public:
    static void DeleteControl(const std::shared_ptr<ControlModel>& control);
};

} // namespace PVA::Core::Models

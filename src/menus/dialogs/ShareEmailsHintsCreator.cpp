/*
 * Rebuilds the hint list from the addresses the service returns, in their order, skipping repeats
 * and stopping once the list holds RECYCLER_HINTS_MAX_LEN entries.
 */
#include "menus/dialogs/ShareEmailsHintsCreator.h"

#include <algorithm>

namespace PVA::GUI {

void ShareEmailsHintsCreator::FillBufferOfHints()
{
    _hintsToDisplayList.clear();
    for (auto& address : emails_.GetEmails()) {
        if (_hintsToDisplayList.size() == RECYCLER_HINTS_MAX_LEN) {
            break;
        }
        if (std::find(_hintsToDisplayList.begin(), _hintsToDisplayList.end(), address) == _hintsToDisplayList.end()) {
            _hintsToDisplayList.push_back(std::move(address));
        }
    }
}

} // namespace PVA::GUI

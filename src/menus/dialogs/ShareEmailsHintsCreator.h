#pragma once

#include "menus/dialogs/ClipboardEmailsService.h"

#include <string>
#include <vector>

namespace PVA::GUI {

// The share dialog's current hints: the first five distinct fitting addresses.
class ShareEmailsHintsCreator {
public:
    static constexpr std::size_t RECYCLER_HINTS_MAX_LEN = 5;

    explicit ShareEmailsHintsCreator(ClipboardEmailsService emails) : emails_(std::move(emails)) {}

    void FillBufferOfHints();
    const std::vector<std::string>& Hints() const { return _hintsToDisplayList; }
    std::size_t HintsCount() const { return _hintsToDisplayList.size(); }

private:
    ClipboardEmailsService emails_;
    std::vector<std::string> _hintsToDisplayList;
};

} // namespace PVA::GUI

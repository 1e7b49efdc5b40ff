#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

// The e-mail addresses in the clipboard history that fit what the field holds so far.
class ClipboardEmailsService {
public:
    using Text = std::function<std::string()>;
    using Texts = std::function<std::vector<std::string>()>;

    ClipboardEmailsService(Text input, Texts clipboardTexts) : input_(std::move(input)), clipboardTexts_(std::move(clipboardTexts)) {}

    // Every address of the history, in order, whose part before "@" contains the field's part
    // before its first "@" (every address when that part is empty).
    std::vector<std::string> GetEmails() const;

private:
    Text input_;
    Texts clipboardTexts_;
};

} // namespace PVA::GUI

#pragma once

#include <string>

namespace PVA::Scripts::Core::KeyboardWrapper {

// Remembers the text already sent and tells what turns it into the keyboard's new text: so many
// characters erased from the end, then a text typed. An auto-correction of the same length, or an
// edit in the middle, erases back to where the texts part and types the rest again.
class KeyboardNewInputFilter {
public:
    struct Edit {
        int backspaces = 0;     // characters (as a user sees them) to erase from the end
        std::string inserted;   // then typed
    };

    bool IsNewText(const std::string& text) const { return text != previousText_; }
    // The edit from the remembered text to `text`; `text` is remembered from now on.
    Edit GetNewTextFrom(const std::string& text);

private:
    std::string previousText_;
};

} // namespace PVA::Scripts::Core::KeyboardWrapper

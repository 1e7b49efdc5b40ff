/*
 * Finds the start shared by the remembered and the new text, counted in characters as the user
 * sees them, and replaces everything after it. From "cart" to "cat" the shared part is "ca", so
 * the edit is two backspaces and then "t".
 */
#include "runtime/keyboard/KeyboardNewInputFilter.h"

#include "runtime/keyboard/TextElements.h"

#include <algorithm>

namespace PVA::Scripts::Core::KeyboardWrapper {

KeyboardNewInputFilter::Edit KeyboardNewInputFilter::GetNewTextFrom(const std::string& text)
{
    const auto before = TextElements::Split(previousText_);
    const auto after = TextElements::Split(text);
    // Stops at the end of the shorter text: pure typing gives no backspaces, and pure deletion
    // inserts nothing.
    const auto common = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
    Edit edit;
    edit.backspaces = static_cast<int>(before.size() - common);
    for (std::size_t i = common; i < after.size(); ++i) {
        edit.inserted += after[i];
    }
    // From here the edit counts as sent, so a caller that drops it will not be given it again.
    previousText_ = text;
    return edit;
}

} // namespace PVA::Scripts::Core::KeyboardWrapper

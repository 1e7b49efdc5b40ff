/*
 * Splits a name into words at its capital letters.
 */
#include "presentation/text/ObjectExtend.h"

#include <cctype>

namespace PVA::GUI {

std::string ObjectExtend::SplitCamelCase(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            out += ' ';
        }
        out += c;
    }
    // The first capital also got a space: ImageColor is " Image Color" here. Runs of capitals
    // split too, so ABC gives "A B C".
    const auto first = out.find_first_not_of(' ');
    const auto last = out.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
}

} // namespace PVA::GUI

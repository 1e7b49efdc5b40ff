/*
 * Measures how deeply arrays and objects nest in raw JSON text with one flat scan, so the check
 * itself needs no recursion. JsonReader::Parse calls RefuseDepth first and hands the text to the
 * parser only when it passes.
 */
#include "engine/storage/JsonReader.h"

#include "engine/log/PlatformLog.h"

#include <algorithm>

namespace engine {

std::size_t JsonReader::NestingDepth(std::string_view text)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so in "a\"[" the inner quote does not
            // end the string and the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            deepest = std::max(deepest, ++depth);
            break;
        case ']':
        case '}':
            // The text is not validated yet and may close more than it opens; without this check
            // the unsigned depth would wrap to a huge number.
            if (depth > 0) {
                --depth;
            }
            break;
        default:
            break;
        }
    }
    return deepest;
}

bool JsonReader::RefuseDepth(std::string_view text)
{
    const std::size_t depth = NestingDepth(text);
    // Exactly 128 levels still pass; 129 are refused.
    if (depth <= MaxDepth) {
        return false;
    }
    PlatformLog::Write(LogLevel::Warning, "JsonReader",
        "refused JSON nested " + std::to_string(depth) + " levels deep (at most " + std::to_string(MaxDepth) + ")");
    return true;
}

} // namespace engine

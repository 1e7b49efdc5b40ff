/*
 * Provides a hash that agrees with equality, and a readable text.
 */
#include "model/values/GSize.h"

#include "foundation/utils/NumberText.h"

#include <functional>

namespace PVA::Core::Models {

std::size_t GSize::GetHashCode() const
{
    // Adding 0.0f folds -0 into +0, which compare equal.
    const std::size_t w = std::hash<float>{}(width + 0.0f);
    const std::size_t h = std::hash<float>{}(height + 0.0f);
    // The mix is not symmetric, so swapping width and height generally changes the hash.
    return w ^ (h + 0x9e3779b97f4a7c15ULL + (w << 6) + (w >> 2));
}

std::string GSize::ToString() const
{
    return "Width: " + NumberText::Format(width) + ", Height: " + NumberText::Format(height);
}

} // namespace PVA::Core::Models

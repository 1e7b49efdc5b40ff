/*
 * Builds a range's text from its two bounds, the lower one first.
 */
#include "model/values/Range.h"

#include "foundation/utils/NumberText.h"

namespace PVA::Core::Models {

std::string Range::ToString() const
{
    return "[" + NumberText::Format(Min) + ", " + NumberText::Format(Max) + "]";
}

} // namespace PVA::Core::Models

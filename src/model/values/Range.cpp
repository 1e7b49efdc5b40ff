#include "model/values/Range.h"

#include "model/values/NumberText.h"

namespace PVA::Core::Models {

std::string Range::ToString() const
{
    return "[" + NumberText::Format(Min) + ", " + NumberText::Format(Max) + "]";
}

} // namespace PVA::Core::Models

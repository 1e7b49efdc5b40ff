#pragma once

namespace PVA::Core::Extensions {

// Helpers of input fields and their selections.
class InputFieldExtensions {
public:
    // Whether value lies in the range [start, start + length], both ends included.
    static bool IsInside(int start, int length, int value) { return start <= value && value <= start + length; }
};

} // namespace PVA::Core::Extensions

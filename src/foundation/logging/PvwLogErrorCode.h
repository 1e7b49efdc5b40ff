#pragma once

#include <string>

namespace PVA::Core {

// Error codes of the records sent to the desktop; the member name is the text sent.
enum class PvwLogErrorCode { AE = 0, AW = 1, AX = 2, PP = 3 };

inline std::string PvwLogErrorCodeName(PvwLogErrorCode code)
{
    switch (code) {
    case PvwLogErrorCode::AE: return "AE";
    case PvwLogErrorCode::AW: return "AW";
    case PvwLogErrorCode::AX: return "AX";
    case PvwLogErrorCode::PP: return "PP";
    }
    return std::to_string(static_cast<int>(code));
}

} // namespace PVA::Core

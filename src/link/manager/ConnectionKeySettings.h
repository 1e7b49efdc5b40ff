#pragma once

#include <string>

namespace NetworkCore {

// The salts of the connection keys. They must equal those of the desktop server and the relay,
// so they are settings (read from JSON), never texts in code.
struct ConnectionKeySettings {
    std::string HardwareKeySalt;     // 30 upper-case hexadecimal characters, before the device id
    std::string ConnectionKeySalt1;  // 32 lower-case hexadecimal characters, after the text it salts
    std::string ConnectionKeySalt2;  // likewise

    // Reads {"HardwareKeySalt": ..., "ConnectionKeySalt1": ..., "ConnectionKeySalt2": ...};
    // fails with std::invalid_argument naming what is missing or malformed.
    static ConnectionKeySettings FromJson(const std::string& json);
};

} // namespace NetworkCore

#pragma once

#include <string>

namespace pvwstub {

// One request the stand-in server received: its code and its decoded message as JSON.
struct RecordedRequest {
    int Request = 0;
    std::string Json;
};

} // namespace pvwstub

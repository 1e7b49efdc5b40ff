#pragma once

namespace engine {

// Severity of a platform log entry; Warning and above go to stderr.
enum class LogLevel { Log, Warning, Error, Exception };

} // namespace engine

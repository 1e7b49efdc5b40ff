#pragma once

namespace PVA::Core::Services {

// The binding id of a logger.
enum class LoggerType { Application = 0, Network = 1 };

} // namespace PVA::Core::Services

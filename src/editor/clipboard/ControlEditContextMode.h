/*
 * Tells how a clipboard record came about; records built by ControlTransferService carry Copy.
 */
#pragma once

namespace PVA::Core::Services {

enum class ControlEditContextMode {
    None = 0,
    Copy = 1,
    Cut = 2,
};

} // namespace PVA::Core::Services

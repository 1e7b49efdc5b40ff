#pragma once

#include "engine/container/IInstaller.h"

namespace PVA::Installers {

// The form dialogs of the dialog layer: save widget, share widget, unsubscribe, send-to-e-mail and
// support, each view in the GUI view, its controller and its state.
class DialogsInstaller final : public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

} // namespace PVA::Installers

#pragma once

// The widget encoder a save uses, composed over a given macrotype catalogue, without the
// widget-property tracker and the stored control parameters; the grid when one is given.
#include "editor/controllers/GridController.h"
#include "editor/saving/LegacyLayoutEncoder.h"
#include "plugins/AttributeGatewayConverter.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapperFixer.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/GatewayParamValidator.h"

namespace pva_test {

struct SaveEncoderStack {
    explicit SaveEncoderStack(PVA::Network::ControlMacrotypeManager& catalogue, const PVA::Core::Controllers::GridController* grid = nullptr)
        : localGateways(catalogue), values(catalogue), fixer(values), encoder({catalogue, localGateways, validator, fixer, {}, nullptr, grid, {}})
    {
    }

    PVA::Network::AttributeGatewayConverter localGateways;
    PVA::Network::GatewayParamValidator validator;
    PVA::Network::GatewayParamItemWrapperValueDistributor values;
    PVA::Network::GatewayParamItemWrapperFixer fixer;
    PVA::Core::Controllers::LegacyLayoutEncoder encoder;
};

} // namespace pva_test

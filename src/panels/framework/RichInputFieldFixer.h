#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"

#include <memory>

namespace PVA::GUI {

// On a rich-text input field: for the first ten frames after each enable, the field is let go at
// the end of the frame, so a panel that opens never opens with the field focused and the soft
// keyboard up.
class RichInputFieldFixer final : public engine::Component {
public:
    static constexpr int Frames = 10;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RichInputFieldFixer>(); }

    void OnEnable() override;
    void OnDisable() override { routine_.Dispose(); }

private:
    void Release();

    engine::Subscription routine_;
    int remaining_ = 0;
};

} // namespace PVA::GUI

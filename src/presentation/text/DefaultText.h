#pragma once

#include "presentation/text/IText.h"

namespace PVA::GUI {

// No caption component: writes are dropped; it reads white and empty.
class DefaultText final : public IText {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    engine::Color Color() const override { return {1, 1, 1, 1}; }
    void SetColor(engine::Color /*color*/) override {}
    void SetText(const std::string& /*text*/) override {}
    std::string GetText() const override { return {}; }
    void SetFontSize(float /*size*/) override {}

private:
    bool enabled_ = false;
};

} // namespace PVA::GUI

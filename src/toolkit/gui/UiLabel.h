#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Signal.h"
#include "engine/scene/text/Text.h"

#include <cstdint>
#include <string>

namespace PVA::GUI {

// The text label of the kit: the engine's text with change callbacks. The silent size setter
// serves callers whose listeners must not re-run the wrap mask. Main thread only.
class UiLabel : public engine::Text {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiLabel>(*this); }

    void SetText(std::string text);
    void SetTextSilent(std::string text) { engine::Text::SetText(std::move(text)); }
    void SetFontSize(std::int32_t newSize);
    void SetFontSizeSilent(std::int32_t newSize);
    void SetLineHeight(float spacing) { SetLineSpacing(spacing); }
    std::int32_t FontSize() const { return static_cast<std::int32_t>(engine::Text::FontSize()); }

    engine::Subscription SubscribeToTextChange(std::function<void(const std::string&)> callback)
    {
        return _onTextChanged.Subscribe(std::move(callback));
    }
    engine::Subscription SubscribeToFontSizeChange(std::function<void(std::int32_t)> callback)
    {
        return _onFontSizeChanged.Subscribe(std::move(callback));
    }
    engine::Subscription SubscribeToFontSizeSilentChange(std::function<void(std::int32_t)> callback)
    {
        return _onFontSizeSilentChanged.Subscribe(std::move(callback));
    }

private:
    engine::Signal<const std::string&> _onTextChanged;
    engine::Signal<std::int32_t> _onFontSizeChanged;
    engine::Signal<std::int32_t> _onFontSizeSilentChanged;
};

} // namespace PVA::GUI

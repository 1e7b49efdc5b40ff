#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "foundation/app/AppModeType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Scripts::Core::Services::Widget {

// A widget whose Focused attribute turns true in view mode is brought forward and asked of the
// desktop. Follows the widgets created while it is initialised; main thread.
class WidgetFocusedService final : public engine::IInitializable, public engine::IDisposable {
public:
    using ModeProvider = std::function<std::optional<PVA::Core::States::AppModeType>()>;
    // Slides to the widget and asks the desktop for it (widget uid, its layout's uid).
    using WidgetRequester = std::function<void(const std::string& widgetUid, const std::string& layoutUid)>;

    WidgetFocusedService(ModeProvider mode, WidgetRequester request) : mode_(std::move(mode)), request_(std::move(request)) {}
    ~WidgetFocusedService() override { Dispose(); }

    void Initialize() override;
    // Ends the following of every widget as well: no change reaches a disposed service.
    void Dispose() override;
    void ListenToFocusedChange(const std::shared_ptr<PVA::Core::Models::IWidget>& widget);

private:
    ModeProvider mode_;
    WidgetRequester request_;
    engine::Subscription created_;
    engine::CompositeDisposable followed_;
};

} // namespace PVA::Scripts::Core::Services::Widget

/*
 * Positions the children of the active layout's facade by their distance from the active page, in
 * screen widths. SlideTo makes the requested widget active in the layout and tweens the pages
 * there, while a change of the active widget places them at once. Both paths rely on the visible
 * index counting in the same order as the facade's children.
 */
#include "presentation/rendering/WidgetCarouselService.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "model/events/LayoutEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "foundation/view/ILayoutRenderingService.h"
#include "model/contracts/IEntityModel.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/grid/ScreenHelper.h"

namespace PVA::GUI {

WidgetCarouselService::WidgetCarouselService(ILayoutRenderingService& renderer, ScreenHelper& screen, engine::TweenManager& tweens,
                                             std::function<std::optional<Core::States::AppModeType>()> appMode,
                                             Core::Services::ILogger* logger)
    : renderer_(renderer), screen_(screen), tweens_(tweens), appMode_(std::move(appMode)), logger_(logger)
{
    // The callback keeps a pointer to this service, which is why the class cannot be copied.
    activeWidget_ = Core::LayoutActiveWidgetChangedEvent::SubscribeToken([this](const auto& data) { OnActiveWidgetChanged(data); });
}

void WidgetCarouselService::LogError(const std::string& message) const
{
    // Without an injected logger the message still goes to the application's own log.
    if (logger_) {
        logger_->LogError(message);
    } else {
        MerrowinLab::Utils::AppLogger::PrintError(message);
    }
}

void WidgetCarouselService::SlideTo(const std::string& widgetTo)
{
    // Done before the early returns, so even a request that finds no widgets lets go of the
    // earlier tweens.
    DisposeTweeners();
    const auto facade = renderer_.ActiveLayoutFacade();
    const auto widgets = facade ? facade->Children() : std::vector<std::shared_ptr<EntityFacade>>{};
    if (widgets.empty()) {
        return;
    }
    const float x = screen_.ScreenSize().width;
    int target = -1;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i]->Model() && widgets[i]->Model()->Uid() == widgetTo) {
            target = static_cast<int>(i);
            break;
        }
    }
    const auto layout = facade->Layout();
    // Has to be read before SetActiveWidget below: afterwards it would name the target, and the
    // slide would start where it ends.
    const int active = layout ? layout->ActiveWidgetVisibleIndex() : 0;
    // The widget slid to is the active one at once: the title, the page dots and the tabs follow
    // the page the user sees, whether the desktop answers or not. Placing it for the change first,
    // the slide below then starts from where the pages were.
    if (layout && target >= 0) {
        // A model that is not an IWidget, or is already active, is not set again, which avoids a
        // needless change.
        if (const auto model = std::dynamic_pointer_cast<Core::Models::IWidget>(widgets[static_cast<std::size_t>(target)]->Model());
            model && model != layout->GetActiveWidget()) {
            layout->SetActiveWidget(model);
        }
    }
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        engine::RectTransform* rect = widgets[i]->GetRectTransform();
        if (!rect) {
            continue;
        }
        const float index = static_cast<float>(i);
        // The start position is set outright, undoing any placement made during SetActiveWidget.
        // With a width of 1000, active 0 and target 2, page 2 runs from 2000 to 0 and page 0 from
        // 0 to -2000.
        rect->SetAnchoredPosition({x * (index - static_cast<float>(active)), 0});
        tweeners_.push_back(engine::TweenExtensions::AnchoredPositionX(tweens_, *rect, x * (index - static_cast<float>(target)), SlideSeconds));
    }
}

void WidgetCarouselService::OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& /*data*/)
{
    // An unknown mode does not equal Editor, so the pages are placed then too.
    if (appMode_ && appMode_() == Core::States::AppModeType::Editor) {
        return;
    }
    const auto layout = renderer_.ActiveLayout();
    // Having no layout, or a disposed one, is normal while layouts change, so it ends here quietly
    // instead of reaching the error messages of PlaceWidgets.
    if (!renderer_.HasActiveLayout() || (layout && layout->IsDisposed())) {
        return;
    }
    PlaceWidgets();
}

void WidgetCarouselService::PlaceWidgets()
{
    const auto layout = renderer_.ActiveLayout();
    if (!layout) {
        LogError("Test 928  ActiveLayoutModel is null.");
        return;
    }
    if (layout->IsDisposed()) {
        LogError("Test 928  ActiveLayoutModel is disposed.");
        return;
    }
    const auto facade = renderer_.ActiveLayoutFacade();
    if (!facade) {
        LogError("Test 928  Widgets list is null.");
        return;
    }
    const auto widgets = facade->Children();
    if (widgets.empty()) {
        LogError("Test 928  No widgets available.");
        return;
    }
    const float x = screen_.ScreenSize().width;
    // The active page lands at 0. With a width of 1000 and active 1, pages 0, 1 and 2 go to -1000,
    // 0 and 1000. A child without a rect is skipped but still takes up its place in the row.
    const float active = static_cast<float>(layout->ActiveWidgetVisibleIndex());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (engine::RectTransform* rect = widgets[i]->GetRectTransform()) {
            rect->SetAnchoredPosition({x * (static_cast<float>(i) - active), 0});
        }
    }
}

} // namespace PVA::GUI

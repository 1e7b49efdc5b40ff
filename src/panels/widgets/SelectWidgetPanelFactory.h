#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"
#include "engine/scene/Handle.h"
#include "foundation/widgets/SpriteData.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class SelectWidgetPanelItemView;

// The rows of one opening of the widget list, each made once its widget's icon is known. Disposing
// ends the icon loads still under way: their rows are never made.
class SelectWidgetPanelFactory final {
public:
    // The widget's own icon; an Image without a sprite when it has none.
    using IconLookup = std::function<engine::Task<Core::SpriteData>(std::shared_ptr<Core::Models::IWidget>, engine::CancellationToken)>;

    SelectWidgetPanelFactory(engine::SceneObject& itemsParent, IconLookup icons);
    ~SelectWidgetPanelFactory();
    SelectWidgetPanelFactory(const SelectWidgetPanelFactory&) = delete;
    SelectWidgetPanelFactory& operator=(const SelectWidgetPanelFactory&) = delete;

    // None once disposed or when the rows' parent is gone.
    engine::Task<SelectWidgetPanelItemView*> CreateTab(std::shared_ptr<Core::Models::IWidget> widget);
    SelectWidgetPanelItemView* GetItemView(std::string uid, std::string name, Core::SpriteData sprite);
    engine::CancellationToken Token() const { return widgetImageCts_.Token(); }
    void Dispose() { widgetImageCts_.Cancel(); }

private:
    // The tool bar's tab icon for a widget without one of its own.
    static Core::SpriteData DefaultIcon(bool pinned);

    engine::ObjectHandle itemsParent_;
    IconLookup icons_;
    engine::CancellationSource widgetImageCts_;
};

} // namespace PVA::GUI

/*
 * Turns widgets into list rows: CreateTab waits for a widget's icon, falls back on the tool bar's
 * default and has GetItemView build the row under the shared parent. All loads share one
 * cancellation source, which Dispose and the destructor cancel, so a load that ends later yields
 * null.
 */
#include "panels/widgets/SelectWidgetPanelFactory.h"

#include "engine/scene/SceneObject.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IWidget.h"
#include "panels/widgets/SelectWidgetPanelItemView.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {

SelectWidgetPanelFactory::SelectWidgetPanelFactory(engine::SceneObject& itemsParent, IconLookup icons)
    : itemsParent_(&itemsParent), icons_(std::move(icons))
{
}

SelectWidgetPanelFactory::~SelectWidgetPanelFactory() { Dispose(); }

Core::SpriteData SelectWidgetPanelFactory::DefaultIcon(bool pinned)
{
    const auto* settings = ToolBarUiSettings::Instance();
    auto* bundle = Core::Utils::IconsBundleProvider::Instance();
    Core::SpriteData icon;
    icon.Type = Core::SpriteDataType::Svg;
    // Without settings or bundle the icon stays null; the row is still made, just without a
    // picture.
    if (settings && bundle) {
        icon.Icon = bundle->GetIconSprite(settings->GetToolBarViewTabDefaultWidgetIcon(pinned).Key);
    }
    return icon;
}

engine::Task<SelectWidgetPanelItemView*> SelectWidgetPanelFactory::CreateTab(std::shared_ptr<Core::Models::IWidget> widget)
{
    // Only copies are used after the wait: the factory may be gone by then.
    const engine::CancellationToken token = Token();
    std::string uid = widget->Uid();
    std::string name = widget->Name();
    const bool pinned = widget->IsPinned();
    Core::SpriteData icon;
    if (icons_) {
        try {
            // Called outside the co_await: this compiler destroys the temporary arguments of an
            // awaited call twice.
            auto lookup = icons_(widget, token);
            icon = co_await lookup;
        } catch (const std::exception& error) {
            // A failed lookup costs only the icon: it is logged and the row goes on with the
            // default one.
            MerrowinLab::Utils::AppLogger::PrintException(error);
        }
    }
    // Has to come before GetItemView, which reads a member: after cancellation this object may
    // already be destroyed.
    if (token.IsCancellationRequested()) {
        co_return nullptr;
    }
    // Only the pointer that belongs to the icon's type counts, so an Image without a sprite gets
    // the default icon.
    const bool own = icon.Type == Core::SpriteDataType::Svg ? icon.Icon != nullptr : icon.Sprite != nullptr;
    co_return GetItemView(std::move(uid), std::move(name), own ? std::move(icon) : DefaultIcon(pinned));
}

SelectWidgetPanelItemView* SelectWidgetPanelFactory::GetItemView(std::string uid, std::string name, Core::SpriteData sprite)
{
    engine::SceneObject* parent = itemsParent_.Get();
    if (!parent) {
        return nullptr;
    }
    auto& item = SelectWidgetPanelItemView::Build(parent->GetScene(), *parent);
    item.SetModel({std::move(uid), std::move(name), std::move(sprite)});
    return &item;
}

} // namespace PVA::GUI

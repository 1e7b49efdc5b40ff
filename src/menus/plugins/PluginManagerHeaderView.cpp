/*
 * Builds the plugin manager's title row in code and fills it for the entity that is open. Build
 * makes the scene objects and keeps handles to them along with the title colour; Initialize then
 * stores its arguments, resets the colour and switches the forward button off before it decides
 * what to show. With no entity the row becomes a prompt with its buttons disabled, otherwise the
 * entity's type picks a name and a picture that go through Show. Initialize and Show skip a part
 * whose handle is empty.
 */
#include "menus/plugins/PluginManagerHeaderView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "plugins/catalog/NetworkPluginCategoryModel.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

using Network::NetworkPluginEntityType;
using P = MenuViewParts;

namespace {

// An unnamed entity gets a visible word, so the title isn't left blank.
std::string NameOrNull(const std::string& name) { return name.empty() ? "Null" : name; }

// Switches the object that owns the image, not just the image, so whatever sits on or under that
// object goes with it.
void SetShown(engine::Image* image, bool shown)
{
    if (image) {
        image->Owner().SetActive(shown);
    }
}

void SetInteractable(Button* button, bool interactable)
{
    if (button) {
        button->Interactable = interactable;
    }
}

} // namespace

void PluginManagerHeaderView::RemapReferences(const engine::CloneMap& map)
{
    Back = map.MapComponent(Back.Get());
    Forward = map.MapComponent(Forward.Get());
    Img = map.MapComponent(Img.Get());
    BackImg = map.MapComponent(BackImg.Get());
    Content = map.MapComponent(Content.Get());
}

// The buttons and the icon are anchored to the row's edges and the title stretches between them,
// so the row follows its parent's width.
PluginManagerHeaderView& PluginManagerHeaderView::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    constexpr float Height = 56;
    constexpr float ButtonSize = 48;
    constexpr float IconSize = 32;
    auto& row = GuiRect::Create(scene, "PluginManagerHeader", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, P::Px(Height)});
    auto& view = row.AddComponent<PluginManagerHeaderView>();
    P::Fill(row, P::RowColor);
    auto& back = GuiRect::Create(scene, "Back", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {P::Px(ButtonSize), P::Px(ButtonSize)});
    view.Back = back.AddComponent<Button>();
    auto& backImg = P::Fill(P::Stretch(scene, "BackImg", back), P::MutedText);
    backImg.SetRaycastTarget(false);
    view.BackImg = backImg;
    auto& icon = GuiRect::Create(scene, "Img", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {P::Px(ButtonSize + 8), 0}, {P::Px(IconSize), P::Px(IconSize)});
    auto& img = P::Fill(icon, P::Accent);
    img.SetRaycastTarget(false);
    img.SetPreserveAspect(true);
    view.Img = img;
    // The title starts after the back button, a gap of 8, the icon and a gap of 16: 48 + 8 + 32 +
    // 16 = 104. Its width is the row's less that and the forward button's 48, so 152 less, which
    // keeps the right end free.
    const float left = ButtonSize + 8 + IconSize + 16;
    auto& title = GuiRect::Create(scene, "Content", row, {0, 0}, {1, 1}, {0, 0.5f}, {P::Px(left), 0}, {-P::Px(left + ButtonSize), 0});
    view.Content = P::Label(title, "", P::Px(18), P::TextColor);
    auto& forward = GuiRect::Create(scene, "Forward", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {P::Px(ButtonSize), P::Px(ButtonSize)});
    P::Fill(forward, {0, 0, 0, 0});
    view.Forward = forward.AddComponent<Button>();
    view.titleColor_ = view.Content.Get()->GetColor();
    return view;
}

// Can run again on the same row, so it sets afresh what an earlier call changed. The image
// provider and the catalog are plain pointers that the view doesn't own.
void PluginManagerHeaderView::Initialize(Entity entity, const ImageProvider* imageProvider, std::shared_ptr<Core::Models::IAttribute> selectedAttribute,
                                         Network::NetworkPluginCatalogService* pluginCatalogService, SpriteSource sprites)
{
    entity_ = std::move(entity);
    imageProvider_ = imageProvider;
    selectedAttribute_ = std::move(selectedAttribute);
    pluginCatalogService_ = pluginCatalogService;
    sprites_ = std::move(sprites);
    if (auto* content = Content.Get()) {
        content->SetColor(titleColor_);
    }
    if (auto* forward = Forward.Get()) {
        forward->Owner().SetActive(false);
    }
    if (!entity_) {
        SetInteractable(Back.Get(), false);
        SetInteractable(Forward.Get(), false);
        SetShown(Img.Get(), false);
        SetShown(BackImg.Get(), false);
        if (auto* content = Content.Get()) {
            content->SetText("Select Plugin");
        }
        return;
    }
    // Undoes the hiding left by an earlier call without an entity; Show does the same for Img.
    SetShown(BackImg.Get(), true);
    const auto sprite = [this](const char* name) { return imageProvider_ ? imageProvider_->GetSprite(name) : std::nullopt; };
    switch (entity_->GetNetworkPluginEntityType()) {
    case NetworkPluginEntityType::PluginCategory:
    // Categories and sub-categories share one model class, so one cast serves both.
    case NetworkPluginEntityType::PluginSubCategory:
        Show(NameOrNull(entity_->GetConcrete<Network::NetworkPluginCategoryModel>()->PluginCategoryName), sprite("PluginGroup"));
        break;
    case NetworkPluginEntityType::Plugin:
        Show(NameOrNull(entity_->GetConcrete<Network::NetworkPluginModel>()->PluginName), sprite("Plugin"));
        break;
    case NetworkPluginEntityType::PluginParams: {
        const auto* param = entity_->GetConcrete<Network::NetworkPluginParamsModel>();
        Show(NameOrNull(param->PluginParamName),
             imageProvider_ ? imageProvider_->GetPluginParamDirectionSprite(param->GetPluginParamDirection()) : std::nullopt);
        break;
    }
    default:
        break;
    }
}

// Replaces the sprite only when a picture was named, a source is set and the source finds it;
// otherwise the image appears with the sprite it already had.
void PluginManagerHeaderView::Show(const std::string& title, const std::optional<std::string>& picture)
{
    SetInteractable(Back.Get(), true);
    SetInteractable(Forward.Get(), false);
    SetShown(Img.Get(), true);
    if (auto* image = Img.Get(); image && picture && sprites_) {
        if (auto found = sprites_(*picture)) {
            image->SetSprite(std::move(found));
        }
    }
    if (auto* content = Content.Get()) {
        content->SetText(title);
    }
}

} // namespace PVA::GUI

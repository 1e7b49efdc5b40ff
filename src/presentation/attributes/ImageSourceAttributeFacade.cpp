/*
 * Shows an image attribute on one of two components found in the constructor, a raster Image or an
 * SvgImage. Draw picks the route from the value: empty text hides both, text containing ".svg"
 * sets an icon at once, and other text goes to DrawRaster, which may wait for storage or the asset
 * manager. Each draw therefore takes a number from a shared counter, and a waiting one shows its
 * result only while its number is the newest. Size changes reuse the texture on show, and Dispose
 * drops the counter, which ends the waiting draws.
 */
#include "presentation/attributes/ImageSourceAttributeFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgImage.h"
#include "foundation/logging/ILogger.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/LocalStorageService.h"
#include "presentation/images/AssetDataFileManager.h"
#include "presentation/images/SpriteHelper.h"
#include "presentation/grid/ScreenHelper.h"
#include "engine/media/TextureCodec.h"

#include <cmath>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::ControlType;
using Core::Models::GridPropType;
using Core::Models::PropertyType;

namespace {

bool IsDrawnProperty(PropertyType type)
{
    return type == PropertyType::Background || type == PropertyType::Foreground || type == PropertyType::Icon ||
           type == PropertyType::State0 || type == PropertyType::State1;
}

// For these types the constructor looks up no Image, and Draw ignores a value that is not an icon.
bool ShowsVectorOnly(PropertyType type)
{
    return type == PropertyType::Icon || type == PropertyType::State0 || type == PropertyType::State1;
}

// For these controls CreateSprite crops the picture to the control's outer size, so a size change
// calls for a new sprite. A null or disposed control gives false.
bool FillsWithBackground(const Core::Models::ControlModel* control)
{
    if (!control || control->IsDisposed()) {
        return false;
    }
    const ControlType type = control->GetControlType();
    return type == ControlType::MainPanel || type == ControlType::Panel || type == ControlType::RadioButtonGroup;
}

} // namespace

ImageSourceAttributeFacade::ImageSourceAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute,
                                                       std::shared_ptr<Core::Models::IProperty> property, engine::SceneObject* attributeObject,
                                                       AssetDataFileManager* assets, IconLookup icons, Core::Services::ILogger* logger)
    : AttributeFacade(std::move(attribute), std::move(property), attributeObject), assets_(assets), icons_(std::move(icons)), logger_(logger)
{
    engine::SceneObject* target = Target();
    const PropertyType type = Property() ? Property()->GetPropertyType() : PropertyType::None;
    if (target && type == PropertyType::Background) {
        for (engine::Image* image : target->GetComponentsInChildren<engine::Image>(true)) {
            // Takes the first image that is not on the target itself. ColorAttributeFacade finds
            // the image for ImageColor by the same rule, so a change to one search has to be made
            // in the other.
            if (&image->Owner() != target) {
                imageComponent_ = image;
                break;
            }
        }
        for (engine::SvgImage* svg : target->GetComponentsInChildren<engine::SvgImage>(true)) {
            if (&svg->Owner() != target) {
                svgImageComponent_ = svg;
                break;
            }
        }
    } else if (target && type == PropertyType::Foreground) {
        imageComponent_ = target->GetComponent<engine::Image>();
        svgImageComponent_ = target->GetComponent<engine::SvgImage>();
    } else if (target && ShowsVectorOnly(type)) {
        svgImageComponent_ = target->GetComponentInChildren<engine::SvgImage>(true);
    }
    onGridPropChanged_ = Core::Signals::ControlGridPropertyChangedEvent::SubscribeToken(
        [this](const Core::Signals::ControlGridPropertyChangedEvent::SignalData& data) { OnGridPropChanged(data); });
    InstallParentPropertyHook();
}

ImageSourceAttributeFacade::~ImageSourceAttributeFacade() = default;

void ImageSourceAttributeFacade::LogError(const std::string& message) const
{
    if (logger_) {
        logger_->LogError(message);
    }
}

std::string ImageSourceAttributeFacade::Value() const
{
    const PropertyType type = Property()->GetPropertyType();
    // Only the two state properties follow the state shown, so either facade may return the other
    // state's image; the other types read their own value.
    if (type == PropertyType::State0 || type == PropertyType::State1) {
        const auto shown = StateAwareAttribute(AttributeType::ImageSource);
        return shown && shown->GetValue() ? shown->GetValue()->Value.ToString() : std::string();
    }
    return ValueText();
}

void ImageSourceAttributeFacade::Draw()
{
    if (IsDisposed() || !Property() || !IsDrawnProperty(Property()->GetPropertyType())) {
        return;
    }
    // A new draw supersedes every one still waiting.
    const int generation = ++*latestDraw_;
    const std::string value = Value();
    // The empty value has already taken a new number, so a picture still on its way cannot appear
    // after both images are hidden.
    if (value.empty()) {
        RasterOff();
        VectorOff();
        return;
    }
    // The match may be anywhere in the text. An icon that cannot be found leaves the present
    // picture in place, and nothing is logged for it.
    if (value.find(".svg") != std::string::npos) {
        engine::SvgImage* svg = svgImageComponent_.Get();
        const auto icon = icons_ ? icons_(value) : nullptr;
        if (!svg) {
            LogError("SvgImageSource component is null! ControlType: " +
                     (Control() ? Core::Models::EnumText(Control()->GetControlType()) : std::string()));
        } else if (icon) {
            svg->SetIcon(icon);
            svg->SetPreserveAspect(true);
            svg->Owner().SetActive(true);
        }
        return;
    }
    if (ShowsVectorOnly(Property()->GetPropertyType())) {
        return;
    }
    if (!imageComponent_.Get()) {
        LogError("ImageSource component is null! ControlType: " +
                 (Control() ? Core::Models::EnumText(Control()->GetControlType()) : std::string()));
        return;
    }
    DrawRaster(latestDraw_, generation, value);
}

// Draw does not wait for this task, so it can outlive the call and even the facade. That is why it
// holds the counter weakly and owns its copy of the value.
engine::Task<void> ImageSourceAttributeFacade::DrawRaster(std::weak_ptr<int> latest, int generation, std::string value)
{
    // If draw 5 is waiting when draw 6 starts, the counter reads 6 and draw 5 ends without showing
    // anything. After disposal the lock fails, with the same result.
    const auto current = [&latest, generation] {
        const auto live = latest.lock();
        return live && *live == generation;
    };
    std::shared_ptr<const engine::Texture> texture;
    // A value with this prefix is itself the encoded picture, so it is decoded without a wait.
    if (value.starts_with("iVBOR")) {
        texture = Decoded(value);
    } else if (AssetDataFileManager::IsImageHash(value) && value != NoImageHash) {
        std::string stored;
        // An image the device holds already, one just picked from the gallery say, is not asked
        // of the desktop first: that would wait for an answer about an image it never had.
        const auto owner = Control();
        const bool held = assets_ && owner && assets_->HoldsImage(*owner, value);
        // For an image held already, storage is skipped and the stored text stays empty, which
        // leads on to FindSprite below.
        if (auto* storage = held ? nullptr : Network::LocalStorageService::Instance()) {
            stored = (co_await storage->GetStorageItem(value)).value_or(std::string());
            // This check has to come straight after the wait: a newer draw or Dispose may have run
            // meanwhile, and the facade itself may be gone, so no member may be touched before it.
            if (!current()) {
                co_return;
            }
        }
        if (!stored.empty()) {
            texture = Decoded(stored);
        } else {
            if (assets_) {
                const auto control = Control();
                // The call is made outside the co_await: this compiler destroys a temporary
                // argument of an awaited call twice, which took one reference too many off the
                // widget.
                auto find = assets_->FindSprite(control, control ? control->GetParentWidget() : nullptr, value);
                const auto sprite = co_await find;
                if (!current()) {
                    co_return;
                }
                texture = sprite ? sprite->texture : nullptr;
            }
            if (!texture) {
                LogError("not finded for hash " + value + " value null");
            }
        }
    }
    if (!current()) {
        co_return;
    }
    if (texture) {
        ShowRaster(CreateSprite(Control().get(), std::move(texture)));
        co_return;
    }
    // Whatever shows stays; the other kind is hidden.
    const engine::Image* image = imageComponent_.Get();
    const engine::SvgImage* svg = svgImageComponent_.Get();
    // A sprite already set wins over an icon. With neither set, both components stay as they are.
    if (image && image->GetSprite()) {
        VectorOff();
    } else if (svg && svg->GetIcon()) {
        RasterOff();
    }
}

std::shared_ptr<const engine::Texture> ImageSourceAttributeFacade::Decoded(const std::string& base64) const
{
    if (!assets_) {
        return Core::Services::LegacyNetworkHelper::GetTextureFromBase64String(base64);
    }
    // The fit tells the decoder how large the control is on screen. A picture over the budget is
    // logged and comes back as null, so DrawRaster keeps what is showing; only one that failed for
    // another reason gets the blank texture.
    auto result = assets_->Pictures().FromBase64(base64, FitOf(Control().get()));
    if (!result.refusal.empty() && result.overBudget) {
        LogError("Picture not shown: " + result.refusal);
    }
    if (!result.texture && !result.overBudget) {
        // An undecodable picture shows the blank texture it always did.
        return Core::Services::LegacyNetworkHelper::GetTextureFromBase64String(base64);
    }
    return std::move(result.texture);
}

PictureTextures::Fit ImageSourceAttributeFacade::FitOf(const Core::Models::ControlModel* control)
{
    const auto* screen = ScreenHelper::Instance();
    if (!control || control->IsDisposed() || !screen) {
        return {};
    }
    const auto size = control->GetGridOuterScreenSize();
    const auto aspect = screen->ScreenToGuiAspect();
    const auto side = [](float units, float pixelsPerUnit) {
        // Units are turned into pixels and rounded up: 10.2 units at 1.5 pixels each give 15.3 and
        // so 16.
        const float pixels = std::ceil(units * pixelsPerUnit);
        // A side that is not finite, is below 1 or reaches kMaxSide becomes 0. The range is tested
        // before the cast because converting a float outside the range of int is undefined.
        return std::isfinite(pixels) && pixels >= 1 && pixels < engine::TextureCodec::kMaxSide ? static_cast<int>(pixels) : 0;
    };
    return {side(size.width, aspect.width), side(size.height, aspect.height), FillsWithBackground(control)};
}

std::shared_ptr<engine::Sprite> ImageSourceAttributeFacade::CreateSprite(const Core::Models::ControlModel* control,
                                                                         std::shared_ptr<const engine::Texture> texture)
{
    // The test is false for a null or disposed control, so the control can be dereferenced past
    // this point.
    if (!FillsWithBackground(control)) {
        return SpriteHelper::CreateSprite(std::move(texture));
    }
    const auto size = control->GetGridOuterScreenSize();
    return SpriteHelper::CreateSpriteCroppedToContainer(std::move(texture), size.width, size.height);
}

void ImageSourceAttributeFacade::ShowRaster(std::shared_ptr<engine::Sprite> sprite)
{
    engine::Image* image = imageComponent_.Get();
    if (!image || !sprite || !sprite->texture) {
        return;
    }
    image->SetPreserveAspect(true);
    image->SetSprite(std::move(sprite));
    // An earlier RasterOff may have switched the object off, in which case setting the sprite
    // alone would not show it.
    image->Owner().SetActive(true);
}

void ImageSourceAttributeFacade::OnGridPropChanged(const Core::Signals::ControlGridPropertyChangedEvent::SignalData& data)
{
    // Cropping depends on the size alone, so other grid changes leave the sprite as it is.
    if (data.PropType != GridPropType::InnerSize && data.PropType != GridPropType::OuterSize) {
        return;
    }
    const engine::Image* image = imageComponent_.Get();
    const auto control = Control();
    // The event also reports other controls, so only a change of this facade's own control counts.
    // A control that does not crop keeps its sprite, because that sprite does not depend on the
    // size.
    if (!image || !image->GetSprite() || !image->GetSprite()->texture || !data.Control || data.Control != control ||
        !FillsWithBackground(control.get())) {
        return;
    }
    // A new rectangle over the same texture; no pixels are copied.
    ShowRaster(CreateSprite(control.get(), image->GetSprite()->texture));
}

void ImageSourceAttributeFacade::RasterOff()
{
    if (engine::Image* image = imageComponent_.Get()) {
        image->SetSprite(nullptr);
        image->Owner().SetActive(false);
    }
}

void ImageSourceAttributeFacade::VectorOff()
{
    if (engine::SvgImage* svg = svgImageComponent_.Get()) {
        svg->SetIcon(nullptr);
        svg->Owner().SetActive(false);
    }
}

void ImageSourceAttributeFacade::Dispose()
{
    // A second call must stop here, or it would clear components that another facade may be using
    // by then.
    if (IsDisposed()) {
        return;
    }
    // Without the counter a waiting DrawRaster ends at its next check and cannot bring back the
    // images cleared below. Draw dereferences the counter, but its IsDisposed test turns it away
    // once the base has been disposed.
    latestDraw_.reset();
    onGridPropChanged_.Dispose();
    RasterOff();
    VectorOff();
    AttributeFacade::Dispose();
}

} // namespace PVA::GUI

#pragma once

#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "presentation/attributes/AttributeFacade.h"
#include "presentation/images/PictureTextures.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class SvgImage;
struct SvgIcon;
struct Texture;
} // namespace engine

namespace PVA::Core::Signals {
struct ControlGridPropertyChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::GUI {

class AssetDataFileManager;

// An image on the background, foreground, icon or state images: a vector icon named "….svg", an
// inline PNG in base64, or an image hash looked up in the desktop's storage, then in the widget's
// image archive. Hash draws finish later; of overlapping draws the latest one asked for is shown,
// and a draw still waiting when the facade is disposed shows nothing. A panel's background fills
// it: the image is cropped to the panel's shape, and cropped again when the panel is resized.
class ImageSourceAttributeFacade final : public AttributeFacade {
public:
    static constexpr const char* NoImageHash = "38c4a66810cf9004dfce022f13647242";
    using IconLookup = std::function<std::shared_ptr<const engine::SvgIcon>(const std::string& name)>;

    ImageSourceAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                               engine::SceneObject* attributeObject, AssetDataFileManager* assets, IconLookup icons,
                               Core::Services::ILogger* logger);
    ~ImageSourceAttributeFacade() override;
    void Draw() override;
    void Dispose() override;

    // The whole texture, or for panels its largest centred part with the panel's shape on screen.
    static std::shared_ptr<engine::Sprite> CreateSprite(const Core::Models::ControlModel* control, std::shared_ptr<const engine::Texture> texture);
    // The pixels the control shows its picture in: a panel's background fills them, other
    // pictures fit inside. No sides while the control's place on screen is not known.
    static PictureTextures::Fit FitOf(const Core::Models::ControlModel* control);

private:
    std::string Value() const;
    // The base64 picture shared through the asset manager's textures, when there is one.
    std::shared_ptr<const engine::Texture> Decoded(const std::string& base64) const;
    engine::Task<void> DrawRaster(std::weak_ptr<int> latest, int generation, std::string value);
    void ShowRaster(std::shared_ptr<engine::Sprite> sprite);
    void OnGridPropChanged(const Core::Signals::ControlGridPropertyChangedEventSignalData& data);
    void RasterOff();
    void VectorOff();
    void LogError(const std::string& message) const;

    AssetDataFileManager* assets_;
    IconLookup icons_;
    Core::Services::ILogger* logger_;
    engine::Handle<engine::Image> imageComponent_;
    engine::Handle<engine::SvgImage> svgImageComponent_;
    // The number of the latest draw; gone once disposed, so waiting draws drop their result.
    std::shared_ptr<int> latestDraw_ = std::make_shared<int>(0);
    engine::Subscription onGridPropChanged_;
};

} // namespace PVA::GUI

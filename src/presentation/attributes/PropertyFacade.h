#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"
#include "model/contracts/AttributeChangeCommandData.h"
#include "model/enums/TextWrapOption.h"
#include "presentation/facades/EntityFacade.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class AttributeFacade;
class AttributeFacadeFactory;
class ControlView;

// Draws every property and attribute of one control onto its view: one attribute facade per
// attribute, and the rules that need a whole property (the padding inset, the input's character
// limit, the caption's wrap mode, again 500 ms after each resize). Resets the view's shared
// parts when disposed, since the view goes back to the pool. Owned by the control facade.
class PropertyFacade final : public EntityFacade {
public:
    static constexpr engine::Duration WrapDelay = std::chrono::milliseconds(500);

    PropertyFacade(std::shared_ptr<Core::Models::ControlModel> control, ControlView& view, const AttributeFacadeFactory& attributeFacades,
                   Core::Services::ILogger* logger);
    ~PropertyFacade() override;

    // The view object a property's attributes are drawn on, or null.
    engine::SceneObject* GetTargetObject(Core::Models::PropertyType propertyType, Core::Models::AttributeType attributeType) const;
    // Attribute facades redraw themselves.
    void ReDraw() override {}
    void Dispose() override;
    const std::vector<std::unique_ptr<AttributeFacade>>& Attributes() const { return attributes_; }

    // Clears the truncation markers, lays the caption out for the option and cuts it to fit.
    void SetWrappingOptions(engine::Text& caption, Core::Models::TextWrapOption option);

private:
    void InitializeProperties();
    void InitializeAttributes(const std::shared_ptr<Core::Models::IProperty>& property);
    void RenderControlProperties(const Core::Models::AttributeChangeCommandData& record);
    void OnControlOuterSizeChanged();
    engine::Text* Caption() const;
    // The first image below the background, or the background's own.
    engine::Image* FirstImageBelow(engine::SceneObject& background) const;
    bool IsGone() const;
    // The caption cut to its first line, then to the characters that fit, with the marker for Mask.
    void ClipText(engine::Text& caption, bool withMarker);

    std::shared_ptr<Core::Models::ControlModel> control_;
    ControlView* controlView_;
    const AttributeFacadeFactory& attributeFacades_;
    Core::Services::ILogger* logger_;
    std::vector<std::shared_ptr<Core::Models::IProperty>> props_;
    std::vector<std::unique_ptr<AttributeFacade>> attributes_;
    engine::CompositeDisposable subscriptions_;
    engine::Subscription wrapTimer_;
    engine::Subscription maskTaskOne_;
    engine::Subscription maskTaskTwo_;
    engine::Subscription maskTaskThree_;
    bool isDisposed_ = false;
};

} // namespace PVA::GUI

/*
 * Fills an image radially and shrinks the fill to nothing over a given time. Awake sets up the
 * image, StartAnimation resets the clock and enables the component, and Update then advances it by
 * the scheduler's frame time until the duration is reached. The component disables itself at the
 * end, so it must be enabled again for each run.
 */
#include "runtime/repeat/ControlBackgroundAnimation.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <chrono>

namespace PVA::Network::Services {

namespace {

std::shared_ptr<const engine::Sprite> WhiteSprite()
{
    // Built once on first use and shared by all overlays. Its 16 bytes of 255 are four opaque
    // white pixels, so the image's colour alone decides the tint.
    static const auto sprite = [] {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = 2;
        texture->height = 2;
        texture->rgba.assign(2 * 2 * 4, 255);
        return std::shared_ptr<const engine::Sprite>(engine::Sprite::Create(std::move(texture)));
    }();
    return sprite;
}

constexpr int FillOriginTop = 2;

} // namespace

void ControlBackgroundAnimation::Awake()
{
    image_ = &Owner().GetOrAddComponent<engine::Image>();
    image_->SetSprite(WhiteSprite());
    image_->SetType(engine::Image::Type::Filled);
    image_->SetFillMethod(engine::Image::FillMethod::Radial360);
    image_->SetFillOrigin(FillOriginTop);
    image_->SetFillClockwise(false);
    image_->SetFillAmount(0);
    image_->SetRaycastTarget(false);
    image_->SetColor(engine::Color{0.1f, 0.1f, 0.1f, 0.2f});
}

void ControlBackgroundAnimation::StartAnimation(float durationSeconds)
{
    time_ = 0;
    duration_ = durationSeconds;
    animating_ = true;
    if (image_) {
        image_->SetFillAmount(0);
    }
    SetEnabled(true);
}

void ControlBackgroundAnimation::Update()
{
    if (!animating_) {
        return;
    }
    time_ += std::chrono::duration<float>(GetScene().GetScheduler().DeltaTime()).count();
    // With a duration of 0.5 s and 0.125 s elapsed the fill is 0.75. A zero duration skips the
    // division and ends in this same update.
    image_->SetFillAmount(duration_ > 0 ? 1 - time_ / duration_ : 0);
    if (time_ >= duration_) {
        animating_ = false;
        SetEnabled(false);
    }
}

void ControlBackgroundAnimation::OnDisable()
{
    if (image_) {
        image_->SetFillAmount(0);
    }
    animating_ = false;
}

float ControlBackgroundAnimation::FillAmount() const { return image_ ? image_->FillAmount() : 0; }

} // namespace PVA::Network::Services

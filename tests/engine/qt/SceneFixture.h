#pragma once

#include "QtTestApp.h"

#include "engine/loop/Scheduler.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <QColor>

#include <memory>
#include <ostream>
#include <string>

QT_BEGIN_NAMESPACE
// Readable colours in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "rgba(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ")";
}
QT_END_NAMESPACE

namespace engine {
inline void PrintTo(const Vector2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}
} // namespace engine

namespace engine::qt::testing {

inline std::shared_ptr<Texture> MakeTexture(int w, int h, QRgb fill)
{
    auto texture = std::make_shared<Texture>();
    texture->width = w;
    texture->height = h;
    for (int i = 0; i < w * h; ++i) {
        texture->rgba.insert(texture->rgba.end(), {static_cast<std::uint8_t>(qRed(fill)), static_cast<std::uint8_t>(qGreen(fill)),
                                                    static_cast<std::uint8_t>(qBlue(fill)), static_cast<std::uint8_t>(qAlpha(fill))});
    }
    return texture;
}
// Sets one texture pixel; (x, y) from the texture's top-left, as stored.
inline void SetTexel(Texture& texture, int x, int y, QRgb value)
{
    auto* p = &texture.rgba[static_cast<std::size_t>((y * texture.width + x) * 4)];
    p[0] = static_cast<std::uint8_t>(qRed(value));
    p[1] = static_cast<std::uint8_t>(qGreen(value));
    p[2] = static_cast<std::uint8_t>(qBlue(value));
    p[3] = static_cast<std::uint8_t>(qAlpha(value));
}

// A 200x100 screen with one root canvas at scale 1, drawn by a SceneRenderer.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 100;

    SceneFixture()
    {
        TestPlatform();
        scene_.SetScreenSize({Width, Height});
        root_ = &scene_.CreateObject("Canvas");
        canvas_ = &root_->AddComponent<Canvas>();
    }

    // An object whose rect covers screen pixels x..x+w and y..y+h, y measured from the bottom.
    SceneObject& Place(const std::string& name, SceneObject& parent, float x, float y, float w, float h)
    {
        SceneObject& object = scene_.CreateObject(name, &parent);
        RectTransform& t = object.Transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({w, h});
        t.SetPosition({x, y});
        return object;
    }

    Image& SolidImage(const std::string& name, SceneObject& parent, float x, float y, float w, float h, Color color)
    {
        Image& image = Place(name, parent, x, y, w, h).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    const QImage& Draw()
    {
        scheduler_.RunFrame();
        renderer_.Render();
        return renderer_.Image();
    }

    // The drawn pixel at screen (x, y), y measured from the bottom as in the scene.
    QColor At(int x, int y) const { return renderer_.Image().pixelColor(x, Height - 1 - y); }

    ManualClock clock_;
    Scheduler scheduler_{clock_};
    Scene scene_{scheduler_};
    SceneRenderer renderer_{scene_};
    SceneObject* root_ = nullptr;
    Canvas* canvas_ = nullptr;
};

inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline const QColor QRed(255, 0, 0);
inline const QColor QGreen(0, 255, 0);
inline const QColor QBlue(0, 0, 255);
inline const QColor QBlack(0, 0, 0);

} // namespace engine::qt::testing

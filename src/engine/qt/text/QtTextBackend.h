#pragma once

#include <memory>
#include <string>

namespace engine::qt {

class QtFontLibrary;
class SceneRenderer;

// Text on Qt in one piece: loads the fonts, installs the measurer for every text of the process
// and draws text graphics in the renderers it is attached to. Needs the QGuiApplication; keep it
// alive as long as texts are measured or drawn (it resets the measurer when destroyed).
class QtTextBackend {
public:
    // Throws std::runtime_error when the default font cannot be read from the font folder.
    explicit QtTextBackend(std::string fontDir = {});
    ~QtTextBackend();
    QtTextBackend(const QtTextBackend&) = delete;
    QtTextBackend& operator=(const QtTextBackend&) = delete;

    void AttachTo(SceneRenderer& renderer);
    QtFontLibrary& Fonts() const { return *fonts_; }

private:
    std::shared_ptr<QtFontLibrary> fonts_;
};

} // namespace engine::qt

#pragma once

#include "presentation/text/IText.h"

#include <memory>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// Picks the caption adapter for an object: the kit's label, else an input field, else a plain
// text, else one that draws nothing.
class ITextExtensions {
public:
    static std::unique_ptr<IText> GetTextAttribute(engine::SceneObject* object, bool viewMode);
};

} // namespace PVA::GUI

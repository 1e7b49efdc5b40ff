#pragma once

#include "engine/scene/Handle.h"
#include "shell/images/BorderProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::Core::Services {
struct ListableHintElementInfo;
} // namespace PVA::Core::Services

namespace PVA::GUI {

class UIBorder;

// One tour of a panel: steps through its lines with wrap-around, showing each line's text and
// framing its element with the highlight border. Main thread only.
class ListableHintsController {
public:
    struct Line {
        engine::ObjectHandle Target;
        std::string Text;
    };
    using ShowText = std::function<void(const std::string&)>;

    ListableHintsController(UIBorder* border, ShowText showText, std::vector<Line> lines);

    // The lines whose element paths (child names joined by '_') resolve under the panel and are
    // active; a path that names nothing is logged and left out.
    static std::vector<Line> Resolve(const engine::SceneObject& panel, const std::vector<Core::Services::ListableHintElementInfo>& elements);

    void Next();
    void Previous();
    // Takes the border off the tour's elements and hides it.
    void DisableSelectedBorder();
    int CurrentIndex() const { return currentIndex_; }
    int HintsCount() const { return static_cast<int>(lines_.size()); }
    bool IsLastHint() const { return HintsCount() == currentIndex_ + 1; }

private:
    void ShowCurrent();

    Views::BorderProvider border_;
    ShowText showText_;
    std::vector<Line> lines_;
    int currentIndex_ = -1;
};

} // namespace PVA::GUI

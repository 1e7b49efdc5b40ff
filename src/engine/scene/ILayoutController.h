#pragma once

namespace engine {

// Sets rect transforms during the layout pass, top-down: horizontal for the whole tree first,
// then vertical.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rect transform (fitters); runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {
};

// An element that asks its layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace engine

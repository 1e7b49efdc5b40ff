#pragma once

namespace engine {

// Something that tells layout groups and fitters how big it wants to be. Values below 0 mean
// "no opinion". Among several on one object the highest priority wins; on a tie the largest value.
// CalculateLayoutInput* runs bottom-up before the values are read, horizontal before vertical.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

} // namespace engine

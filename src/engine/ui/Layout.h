#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace brindle
{

class RectTransform;

// What a layout asks of an element, in units: the least it needs, what it would like, and its share of space left.
struct LayoutSizes
{
    Vector2 Min{0.0f};
    Vector2 Preferred{0.0f};
    Vector2 Flexible{0.0f};
};

// Implemented by behaviours that know their own size (texts, images, layout groups).
// Width is the width the element will get, for heights that depend on it; 0 when not known.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes GetLayoutSizes(float width) = 0;
};

// Overrides what an object's other parts say about its size, or takes it out of its parent's layout.
class LayoutElement final : public Behaviour
{
public:
    bool IgnoreLayout = false;
    std::optional<float> MinWidth, MinHeight;
    std::optional<float> PreferredWidth, PreferredHeight;
    std::optional<float> FlexibleWidth, FlexibleHeight;
};

// The space a layout keeps inside its rectangle's edges.
struct Padding
{
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// Places the children of its object one after another. Children that are inactive or ignore layout are skipped.
class LayoutGroup : public Behaviour, public ILayoutElement
{
public:
    brindle::Padding Padding;
    float Spacing = 0.0f;
    // Where children sit when they do not fill the space: (0, 1) upper left, (0.5, 0.5) the middle.
    Vector2 ChildAlignment{0.0f, 1.0f};
    // Set the children's sizes from what they prefer, rather than keep the sizes they have.
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    // Stretch the children to fill the space across, and share the space along.
    bool ExpandChildWidth = false;
    bool ExpandChildHeight = false;

    // Sizes and places the children in the rectangle the group has now.
    virtual void Arrange() = 0;

protected:
    RectTransform& Rect() const;
};

// Children left to right.
class RowLayout final : public LayoutGroup
{
public:
    void Arrange() override;
    LayoutSizes GetLayoutSizes(float width) override;
};

// Children top to bottom.
class ColumnLayout final : public LayoutGroup
{
public:
    void Arrange() override;
    LayoutSizes GetLayoutSizes(float width) override;
};

// Children in cells of one size, row by row from the upper left. Spacing is the gap between columns;
// RowSpacing the gap between rows.
class GridLayout final : public LayoutGroup
{
public:
    Vector2 CellSize{100.0f};
    float RowSpacing = 0.0f;
    // 0 fits as many columns as the width allows.
    int Columns = 0;

    void Arrange() override;
    LayoutSizes GetLayoutSizes(float width) override;

private:
    int ColumnsFor(float width) const;
};

// Sizes its own rectangle to what its content prefers, on either axis.
class ContentSizeFitter final : public Behaviour
{
public:
    enum class Fit
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };
    Fit Horizontal = Fit::Unconstrained;
    Fit Vertical = Fit::Unconstrained;

    void Resize();
};

// What an object asks for in a layout, from its LayoutElement, its layout group or another part that knows;
// an object with none of these keeps its current size as its preferred one.
LayoutSizes LayoutSizesOf(RectTransform& rect, float width);

// Tells a layout pass under way that a rectangle's size or anchors changed, so that what it measured so far is asked
// again. RectTransform calls it; outside a pass it does nothing.
void ForgetLayoutSizes();

// The interface layout pass over one tree: places every object from its anchors, fits sizes to content and
// arranges layout groups, from the top down.
void LayoutTree(RectTransform& root);

} // namespace brindle

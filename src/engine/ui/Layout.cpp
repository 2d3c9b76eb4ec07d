/*
 * Lays out a tree of rectangles from the root down: each is placed from its anchors, sized by its
 * fitters, then its groups place its children, and only then are the children visited, so a
 * parent's size is settled before what depends on it. Groups and fitters ask for sizes through
 * LayoutSizesOf, which leads through MeasureObject back into the groups' own GetLayoutSizes, so
 * measuring recurses down the tree ahead of the walk. Answers are kept on each object under the
 * stamp of the pass, and taking a new stamp makes them all stale at once.
 */
#include "engine/ui/Layout.h"

#include "engine/core/ScratchList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/WorldAnchor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brindle
{
namespace
{

// Within a layout pass what an object asks for is kept until some rectangle changes its size or anchors. A group
// asks each child twice (at its natural width, then at the width it gives), and a child that is a group asks its own
// children the same, so without it a tree of nested groups is measured twice over at every level. 0 outside a pass.
thread_local std::uint64_t passStamp = 0;
// Only grows, also between passes, so an answer kept under an earlier stamp can never match a
// later one.
thread_local std::uint64_t lastStamp = 0;

// A pass from construction to destruction; a pass within a pass (a layout forced while one runs) leaves the outer one
// with a new stamp, since the inner one may have moved things.
class LayoutPass
{
public:
    LayoutPass() : _outer(passStamp) { passStamp = ++lastStamp; }
    // With an outer pass at 5 and an inner one at 6, the outer goes on at 7, so sizes kept under
    // either are measured again. The outermost pass goes back to 0, which turns keeping off.
    ~LayoutPass() { passStamp = _outer == 0 ? 0 : ++lastStamp; }
    // A copy would end the same pass a second time in its destructor.
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

private:
    std::uint64_t _outer;
};

LayoutSizes MeasureObject(RectTransform& rect, const UiParts& parts, float width);

struct Child
{
    RectTransform* Rect;
    // Preferred is overwritten with the size the child is to be given; Arrange adds spare space to
    // it and places from it.
    LayoutSizes Sizes;
};

// Appends in child order, which is the order in which groups lay them out. Arranging and measuring
// both use this list, so they agree on which children count.
void LaidOutChildren(SceneObject& object, std::vector<RectTransform*>& children)
{
    for (int i = 0; i < object.ChildCount(); ++i)
    {
        SceneObject& child = object.Child(i);
        if (!child.ActiveSelf() || child.IsDestroying())
            continue;
        const UiParts* parts = PartsOf(child);
        if (parts && !(parts->Element && parts->Element->IgnoreLayout))
            children.push_back(parts->Rect);
    }
}

// Puts a child's upper left corner at a point measured from the parent's upper left, x right and y down.
void Place(RectTransform& child, Vector2 fromTopLeft, Vector2 size)
{
    // With both anchors on the parent's upper left corner the parent's size drops out, so the size
    // delta is the size itself. The setters return early when nothing changes, so placing a
    // settled child keeps the sizes measured so far.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The anchored position is that of the pivot, with y up. A 100 by 40 child with its pivot in
    // the middle, placed at (10, 20), gets (60, -40).
    child.SetAnchoredPosition({fromTopLeft.x + pivot.x * size.x, -fromTopLeft.y - (1.0f - pivot.y) * size.y});
}

// Lays children along one axis: 0 for a row, 1 for a column.
void Arrange(LayoutGroup& group, RectTransform& rect, int along)
{
    const int across = 1 - along;
    const Vector2 size = rect.Size();
    const Vector2 inner(size.x - group.Padding.Left - group.Padding.Right,
                        size.y - group.Padding.Top - group.Padding.Bottom);
    // The group's flags speak of width and height; from here on they are read as along and across,
    // so one function serves rows and columns.
    const bool controlAlong = along == 0 ? group.ControlChildWidth : group.ControlChildHeight;
    const bool controlAcross = along == 0 ? group.ControlChildHeight : group.ControlChildWidth;
    const bool expandAlong = along == 0 ? group.ExpandChildWidth : group.ExpandChildHeight;
    const bool expandAcross = along == 0 ? group.ExpandChildHeight : group.ExpandChildWidth;

    ScratchList<RectTransform*> laidOut;
    LaidOutChildren(rect.Object(), *laidOut);
    ScratchList<Child> scratch;
    std::vector<Child>& children = *scratch;
    for (RectTransform* child : *laidOut)
    {
        Vector2 childSize = child->Size();
        // Widths first, so that heights that depend on them (wrapped text) are asked at the right width.
        if (group.ControlChildWidth)
        {
            // Only a column fills the width here. In a row width runs along the axis, and
            // expanding happens later, when the spare space is shared out.
            const bool fill = along == 1 ? expandAcross : false;
            const LayoutSizes sizes = LayoutSizesOf(*child, 0.0f);
            childSize.x = fill ? inner.x : std::max(sizes.Min.x, sizes.Preferred.x);
        }
        // Asked again now that a width is chosen, since the height may depend on it.
        const LayoutSizes sizes = LayoutSizesOf(*child, childSize.x);
        if (group.ControlChildHeight)
        {
            const bool fill = along == 0 ? expandAcross : false;
            childSize.y = fill ? inner.y : std::max(sizes.Min.y, sizes.Preferred.y);
        }
        if (!controlAlong)
            childSize[along] = child->Size()[along];
        if (!controlAcross)
            childSize[across] = child->Size()[across];
        children.push_back({child, {sizes.Min, childSize, sizes.Flexible}});
    }
    // The count of gaps below is an unsigned size less one, which would wrap round to a huge
    // number for an empty list.
    if (children.empty())
        return;

    float total = group.Spacing * float(children.size() - 1);
    float flexible = 0.0f;
    for (const Child& child : children)
    {
        total += child.Sizes.Preferred[along];
        // Expanding gives each child a weight of at least 1, so children that ask for no share
        // still grow.
        flexible += expandAlong ? std::max(child.Sizes.Flexible[along], 1.0f) : child.Sizes.Flexible[along];
    }
    float spare = inner[along] - total;
    // In 300 units, children of 100 and 50 with a gap of 10 leave 140 spare. With equal weights
    // each gets 70 more, and 170 + 10 + 120 fills the space.
    if (controlAlong && spare > 0.0f && flexible > 0.0f)
    {
        for (Child& child : children)
        {
            const float share = expandAlong ? std::max(child.Sizes.Flexible[along], 1.0f) : child.Sizes.Flexible[along];
            child.Sizes.Preferred[along] += spare * share / flexible;
        }
        spare = 0.0f;
    }

    // Along the axis, alignment 0 is the start (left, or top for a column).
    const float alignAlong = along == 0 ? group.ChildAlignment.x : 1.0f - group.ChildAlignment.y;
    // ChildAlignment.y is 1 at the top while positions here run downwards, so it is turned round.
    const float alignAcross = along == 0 ? 1.0f - group.ChildAlignment.y : group.ChildAlignment.x;
    const Vector2 start(group.Padding.Left, group.Padding.Top);
    // When the children need more than there is, spare is negative and counts as 0: they keep
    // their sizes, begin at the padding and run past the end.
    float position = start[along] + std::max(spare, 0.0f) * alignAlong;
    for (const Child& child : children)
    {
        const Vector2 childSize = child.Sizes.Preferred;
        Vector2 corner;
        corner[along] = position;
        // Not held at 0 as it is along the axis: a child larger than the space sticks out on both
        // sides when centred.
        corner[across] = start[across] + (inner[across] - childSize[across]) * alignAcross;
        Place(*child.Rect, corner, childSize);
        position += childSize[along] + group.Spacing;
    }
}

// Adds sizes up along the axis and takes the largest across, without moving anything. A row of 100
// by 20 and 50 by 30, with a gap of 10 and padding of 5 on each side, prefers 170 by 40. Flexible
// stays 0, so a nested group asks for no share of its own.
LayoutSizes Measure(LayoutGroup& group, RectTransform& rect, int along, float width)
{
    const int across = 1 - along;
    const Vector2 padding(group.Padding.Left + group.Padding.Right, group.Padding.Top + group.Padding.Bottom);
    // A width of 0 means not known, and the width the group has now stands in for it.
    const float innerWidth = width > 0.0f ? width - padding.x : rect.Size().x - padding.x;
    LayoutSizes result;
    ScratchList<RectTransform*> scratch;
    const std::vector<RectTransform*>& children = *scratch;
    LaidOutChildren(rect.Object(), *scratch);
    for (RectTransform* child : children)
    {
        float childWidth = child->Size().x;
        if (group.ControlChildWidth)
        {
            const LayoutSizes sizes = LayoutSizesOf(*child, 0.0f);
            // Must choose the same width as Arrange does for a column, or wrapped text would be
            // measured at one width and laid out at another.
            childWidth = along == 1 && group.ExpandChildWidth ? innerWidth : std::max(sizes.Min.x, sizes.Preferred.x);
        }
        LayoutSizes sizes = LayoutSizesOf(*child, childWidth);
        // A child whose size the group does not control counts with the size it has, whatever it
        // would prefer.
        if (!group.ControlChildWidth)
            sizes.Min.x = sizes.Preferred.x = child->Size().x;
        if (!group.ControlChildHeight)
            sizes.Min.y = sizes.Preferred.y = child->Size().y;
        result.Min[along] += sizes.Min[along];
        result.Preferred[along] += sizes.Preferred[along];
        result.Min[across] = std::max(result.Min[across], sizes.Min[across]);
        result.Preferred[across] = std::max(result.Preferred[across], sizes.Preferred[across]);
    }
    if (!children.empty())
    {
        result.Min[along] += group.Spacing * float(children.size() - 1);
        result.Preferred[along] += group.Spacing * float(children.size() - 1);
    }
    // Added also when there are no children, so an empty group still asks for its padding.
    result.Min += padding;
    result.Preferred += padding;
    return result;
}

void Visit(RectTransform& rect)
{
    SceneObject& object = rect.Object();
    if (!object.ActiveInHierarchy())
        return;
    // Its children are placed as the walk reaches them.
    rect.Place();
    const UiParts& parts = rect.Parts();
    if (parts.Anchor && parts.Anchor->Enabled())
        parts.Anchor->Follow();
    // Before the groups, which arrange their children inside the size set here.
    for (auto* fitter : parts.Fitters)
        if (fitter->IsActiveAndEnabled())
            fitter->Resize();
    for (auto* group : parts.Layouts)
        if (group->IsActiveAndEnabled())
            group->Arrange();
    // After the fitters, as the view's texture is sized from this rectangle.
    if (parts.View && parts.View->Enabled())
        parts.View->Refresh();
    // A copy, as a refresh may add or move children.
    ScratchList<SceneObject*> children;
    for (int i = 0; i < object.ChildCount(); ++i)
        children->push_back(&object.Child(i));
    // A child without a RectTransform ends the walk there; rectangles further below it are not
    // reached.
    for (SceneObject* child : *children)
        if (auto* childRect = child->Get<RectTransform>())
            Visit(*childRect);
}

} // namespace

RectTransform& LayoutGroup::Rect() const
{
    return Object().Require<RectTransform>();
}

void RowLayout::Arrange()
{
    // The qualified name reaches the free function; a plain Arrange would find this member
    // instead.
    brindle::Arrange(*this, Rect(), 0);
}

LayoutSizes RowLayout::GetLayoutSizes(float width)
{
    return Measure(*this, Rect(), 0, width);
}

void ColumnLayout::Arrange()
{
    brindle::Arrange(*this, Rect(), 1);
}

LayoutSizes ColumnLayout::GetLayoutSizes(float width)
{
    return Measure(*this, Rect(), 1, width);
}

int GridLayout::ColumnsFor(float width) const
{
    if (Columns > 0)
        return Columns;
    const float inner = width - Padding.Left - Padding.Right;
    // n columns need n cells but only n - 1 gaps, so one gap is added before dividing: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from
    // losing a column that just fits, and at least 1 is returned since callers divide by it.
    return std::max(1, int(std::floor((inner + Spacing + 0.001f) / (CellSize.x + Spacing))));
}

void GridLayout::Arrange()
{
    RectTransform& rect = Rect();
    ScratchList<RectTransform*> scratch;
    const std::vector<RectTransform*>& children = *scratch;
    LaidOutChildren(rect.Object(), *scratch);
    if (children.empty())
        return;
    const Vector2 size = rect.Size();
    const int columns = ColumnsFor(size.x);
    // Fewer children than columns make a narrower block, so alignment moves the cells actually
    // filled and not empty ones.
    const int usedColumns = std::min(columns, int(children.size()));
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (int(children.size()) + columns - 1) / columns;
    const Vector2 block(float(usedColumns) * CellSize.x + float(usedColumns - 1) * Spacing,
                        float(rows) * CellSize.y + float(rows - 1) * RowSpacing);
    const Vector2 inner(size.x - Padding.Left - Padding.Right, size.y - Padding.Top - Padding.Bottom);
    // A block larger than the space starts at the padding, whatever the alignment, and runs over
    // on the right and at the bottom.
    const Vector2 origin(Padding.Left + std::max(0.0f, inner.x - block.x) * ChildAlignment.x,
                         Padding.Top + std::max(0.0f, inner.y - block.y) * (1.0f - ChildAlignment.y));
    for (int i = 0; i < int(children.size()); ++i)
    {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[std::size_t(i)],
              origin + Vector2(float(column) * (CellSize.x + Spacing), float(row) * (CellSize.y + RowSpacing)),
              CellSize);
    }
}

LayoutSizes GridLayout::GetLayoutSizes(float width)
{
    RectTransform& rect = Rect();
    ScratchList<RectTransform*> children;
    LaidOutChildren(rect.Object(), *children);
    const int count = int(children->size());
    const int columns = ColumnsFor(width > 0.0f ? width : rect.Size().x);
    // An empty grid still asks for the width of one cell, but with no rows its height is the
    // padding alone.
    const int used = std::max(1, std::min(columns, count));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const Vector2 size(Padding.Left + Padding.Right + float(used) * CellSize.x + float(used - 1) * Spacing,
                       Padding.Top + Padding.Bottom + float(rows) * CellSize.y +
                           float(std::max(rows - 1, 0)) * RowSpacing);
    // The least width is a single column, while the least height is the one worked out for the
    // present column count.
    return {{Padding.Left + Padding.Right + CellSize.x, size.y}, size, {0.0f, 0.0f}};
}

void ContentSizeFitter::Resize()
{
    if (Horizontal == Fit::Unconstrained && Vertical == Fit::Unconstrained)
        return;
    auto& rect = Object().Require<RectTransform>();
    Vector2 size = rect.Size();
    if (Horizontal != Fit::Unconstrained)
    {
        // Width 0 asks for the natural width, not one bound to the size the rectangle has now.
        const LayoutSizes sizes = LayoutSizesOf(rect, 0.0f);
        size.x = Horizontal == Fit::MinSize ? sizes.Min.x : sizes.Preferred.x;
    }
    if (Vertical != Fit::Unconstrained)
    {
        // Asked after the width is settled and at that width, so that wrapped text gets the height
        // it will really need.
        const LayoutSizes sizes = LayoutSizesOf(rect, size.x);
        size.y = Vertical == Fit::MinSize ? sizes.Min.y : sizes.Preferred.y;
    }
    if (size != rect.Size())
        rect.SetSize(size);
}

void ForgetLayoutSizes()
{
    // Outside a pass the stamp has to stay 0; any other value would turn on keeping with no pass
    // to end it.
    if (passStamp != 0)
        passStamp = ++lastStamp;
}

LayoutSizes LayoutSizesOf(RectTransform& rect, float width)
{
    const UiParts& parts = rect.Parts();
    // Taken before measuring. If measuring changes a rectangle the pass moves to a new stamp, and
    // this answer, filed under the old one, is not used again.
    const std::uint64_t stamp = passStamp;
    if (stamp == 0)
        return MeasureObject(rect, parts, width);
    for (const auto& kept : parts.Sizes)
        if (kept.Stamp == stamp && kept.Width == width)
            return kept.Sizes;
    const LayoutSizes sizes = MeasureObject(rect, parts, width);
    // One slot for the natural width and one for the last width given, so the two questions a
    // group asks do not push each other out.
    parts.Sizes[width == 0.0f ? 0 : 1] = {stamp, width, sizes};
    return sizes;
}

namespace
{

// Starts from the current size, which stands if no part answers. Then come the enabled parts, then
// the overrides of the LayoutElement.
LayoutSizes MeasureObject(RectTransform& rect, const UiParts& parts, float width)
{
    LayoutSizes sizes{rect.Size(), rect.Size(), Vector2(0.0f)};
    bool known = false;
    for (auto* element : parts.Elements)
    {
        auto* behaviour = dynamic_cast<Behaviour*>(element);
        if (behaviour && !behaviour->Enabled())
            continue;
        const LayoutSizes own = element->GetLayoutSizes(width);
        // Several parts that know (an image behind a text) count with the largest of what they say.
        if (!known)
            sizes = own;
        else
        {
            sizes.Min = glm::max(sizes.Min, own.Min);
            sizes.Preferred = glm::max(sizes.Preferred, own.Preferred);
            sizes.Flexible = glm::max(sizes.Flexible, own.Flexible);
        }
        known = true;
    }
    if (const auto* element = parts.Element)
    {
        // An override wins even when it is smaller than what the parts say, and a value of 0
        // counts as set.
        const auto pick = [](std::optional<float> value, float fallback) { return value ? *value : fallback; };
        sizes.Min = {pick(element->MinWidth, sizes.Min.x), pick(element->MinHeight, sizes.Min.y)};
        sizes.Preferred = {pick(element->PreferredWidth, sizes.Preferred.x),
                           pick(element->PreferredHeight, sizes.Preferred.y)};
        sizes.Flexible = {pick(element->FlexibleWidth, sizes.Flexible.x),
                          pick(element->FlexibleHeight, sizes.Flexible.y)};
    }
    // Done after the overrides, so that preferred is never below the minimum: a MinWidth of 120
    // with a PreferredWidth of 80 prefers 120.
    sizes.Preferred = glm::max(sizes.Preferred, sizes.Min);
    return sizes;
}

} // namespace

void LayoutTree(RectTransform& root)
{
    // Needs a name to live until the walk is over; an unnamed temporary would end the pass before
    // Visit began.
    const LayoutPass pass;
    Visit(root);
}

} // namespace brindle

#pragma once

#include "engine/core/Weak.h"
#include "engine/ui/Layout.h"

#include <array>
#include <cstdint>
#include <vector>

namespace brindle
{

class Behaviour;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class Mask;
class ModelView;
class RectMask;
class RectTransform;
class SceneObject;
class WorldAnchor;

// The interface's parts on one scene object. The layout, drawing and pointer passes ask for them on every object every
// frame, so they are found once and kept for as long as the object's behaviours stay the same.
struct UiParts
{
    RectTransform* Rect = nullptr;
    std::vector<Graphic*> Graphics;
    std::vector<CanvasGroup*> Groups;
    RectMask* Clip = nullptr;
    brindle::Mask* StencilMask = nullptr;
    WorldAnchor* Anchor = nullptr;
    ModelView* View = nullptr;
    std::vector<ContentSizeFitter*> Fitters;
    std::vector<LayoutGroup*> Layouts;
    std::vector<ILayoutElement*> Elements;
    LayoutElement* Element = nullptr;
    // What the layout pass last measured of the object at two widths (0, its natural one, and another), each good
    // while its stamp is the pass's current one (LayoutSizesOf).
    struct Measured
    {
        std::uint64_t Stamp = 0;
        float Width = 0.0f;
        LayoutSizes Sizes;
    };
    mutable std::array<Measured, 2> Sizes;
};

// The parts on an interface object; null for an object without a RectTransform.
const UiParts* PartsOf(const SceneObject& object);

} // namespace brindle

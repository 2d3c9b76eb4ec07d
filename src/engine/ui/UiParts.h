#pragma once

#include "engine/core/Weak.h"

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
};

// The parts on an interface object; null for an object without a RectTransform.
const UiParts* PartsOf(const SceneObject& object);

} // namespace brindle

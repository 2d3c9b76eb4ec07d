/*
 * Sorts a scene object's behaviours by the interface roles they play and keeps the result on its
 * RectTransform. Each request compares the remembered behaviours with the present ones and
 * rebuilds the whole set if they differ.
 */
#include "engine/ui/UiParts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldAnchor.h"

namespace brindle
{

const UiParts* PartsOf(const SceneObject& object)
{
    auto* rect = object.Get<RectTransform>();
    return rect ? &rect->Parts() : nullptr;
}

const UiParts& RectTransform::Parts() const
{
    const SceneObject& object = Object();
    const int count = object.BehaviourCount();
    // The same count is not enough, since one behaviour may have replaced another, so each is also
    // compared by position. This costs a short walk but no casts.
    bool current = _parts && int(_seen.size()) == count;
    for (std::size_t i = 0; current && i < _seen.size(); ++i)
        current = _seen[i].Get() == &object.BehaviourAt(int(i));
    if (current)
        return *_parts;

    // Replaces the old set, so references and pointers into it from an earlier call end here, and
    // the sizes measured in it are forgotten.
    _parts = std::make_unique<UiParts>();
    _seen.clear();
    UiParts& parts = *_parts;
    parts.Rect = const_cast<RectTransform*>(this);
    for (int i = 0; i < count; ++i)
    {
        Behaviour& behaviour = object.BehaviourAt(i);
        _seen.emplace_back(behaviour);
        // The tests are separate because one behaviour may play several roles: a Text is both a
        // graphic and a layout element.
        if (auto* graphic = dynamic_cast<Graphic*>(&behaviour))
            parts.Graphics.push_back(graphic);
        if (auto* group = dynamic_cast<CanvasGroup*>(&behaviour))
            parts.Groups.push_back(group);
        // Where one pointer is kept, the first behaviour of that kind wins and later ones are
        // ignored; the lists keep them all, in the object's order.
        if (auto* clip = dynamic_cast<RectMask*>(&behaviour); clip && !parts.Clip)
            parts.Clip = clip;
        if (auto* mask = dynamic_cast<Mask*>(&behaviour); mask && !parts.StencilMask)
            parts.StencilMask = mask;
        if (auto* anchor = dynamic_cast<WorldAnchor*>(&behaviour); anchor && !parts.Anchor)
            parts.Anchor = anchor;
        if (auto* view = dynamic_cast<ModelView*>(&behaviour); view && !parts.View)
            parts.View = view;
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(&behaviour))
            parts.Fitters.push_back(fitter);
        if (auto* layout = dynamic_cast<LayoutGroup*>(&behaviour))
            parts.Layouts.push_back(layout);
        if (auto* element = dynamic_cast<ILayoutElement*>(&behaviour))
            parts.Elements.push_back(element);
        if (auto* element = dynamic_cast<LayoutElement*>(&behaviour); element && !parts.Element)
            parts.Element = element;
    }
    return parts;
}

} // namespace brindle

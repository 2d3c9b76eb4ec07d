/*
 * Writes a bar's fill to its material, at once or through a tween, and scrolls a view to one of
 * its children. DoFill steps through SetProgress, so the stored value and the material move
 * together. AutoScrollView keeps one waiting target until OnUpdate finds that the content has a
 * height; from then on a request scrolls straight away.
 */
#include "framework/widgets/ProgressBar.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace brindle
{

void ProgressBar::OnCreated()
{
    if (Material)
        _material = Material.get();
    else if (MeshRenderer* renderer = Object().Get<MeshRenderer>())
        _material = &renderer->OwnMaterial();
}

brindle::Material* ProgressBar::Target()
{
    // Picks up a Material assigned after OnCreated, but only while none has been found yet.
    if (!_material && Material)
        _material = Material.get();
    return _material;
}

void ProgressBar::SetProgress(float value)
{
    _progress = value;
    if (brindle::Material* material = Target())
        material->SetFloat(Fill, value);
}

Tween ProgressBarExtensions::DoFill(ProgressBar& bar, float from, float to, float duration)
{
    Weak<ProgressBar> target(&bar);
    return bar.Engine()
        .Tweens()
        .To([from] { return from; },
            [target](float value) {
                // The setter holds the bar weakly, so a step that finds it gone writes nothing.
                if (ProgressBar* live = target.Get())
                    live->SetProgress(value);
            },
            to, duration)
        .SetOwner(bar);
}

Tween ProgressBarExtensions::DoFill(ProgressBar& bar, float to, float duration)
{
    return DoFill(bar, bar.Progress(), to, duration);
}

void AutoScrollView::ScrollToTarget(SceneObject& target)
{
    ScrollToTarget(target.Require<RectTransform>());
}

void AutoScrollView::ScrollToTarget(RectTransform& target)
{
    if (_isReady)
    {
        ScrollNow(target);
        return;
    }
    _pending = Weak<RectTransform>(&target);
    _hasPending = true;
}

void AutoScrollView::OnUpdate()
{
    if (_isReady || !ScrollArea || !ScrollArea->Content)
        return;
    if (ScrollArea->Content->Size().y <= 0.0f)
        return;
    _isReady = true;
    if (_hasPending)
        if (RectTransform* target = _pending.Get())
            ScrollNow(*target);
}

void AutoScrollView::ScrollNow(RectTransform& target)
{
    // Sizes and positions are read below, so the layout has to be settled first.
    UiSystem::Of(Engine()).ForceLayout();
    RectTransform& content = *ScrollArea->Content;
    const float contentHeight = content.Size().y;
    const float viewHeight = ScrollArea->Object().Require<RectTransform>().Size().y;
    const ColumnLayout* column = content.Object().Get<ColumnLayout>();
    const float top = column ? column->Padding.Top : 0.0f;
    // The target's top edge, whatever its pivot, goes to the top of the view.
    const float edge = target.AnchoredPosition().y + (1.0f - target.Pivot().y) * target.Size().y;
    // With the target at y -500, pivot 0.5, height 100 and a top padding of 20, edge is -450 and y
    // is 430; content 1000 high in a view of 600 then holds it to 400.
    const float y = -edge - top;
    // Never past the content's end; a content shorter than its view moves down.
    content.SetAnchoredPosition({0.0f, std::min(y, contentHeight - viewHeight)});
}

} // namespace brindle

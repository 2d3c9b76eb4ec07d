/*
 * Animates tutorial indicators: each scales and moves into place and then bobs, squashing as it
 * goes, until it is disabled. Both views keep a rest point and a bob point, set a start pose on
 * enabling and let the shared Figure build the sequence from there. They differ in what moves: one
 * shifts an arrow's anchored position, the other its own object.
 */
#include "framework/tutorial/TutorialIndicators.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <limits>

namespace brindle
{
namespace
{

using namespace TutorialIndicators;

// At the far end of the bob the figure is a tenth wider and a tenth lower than at rest.
constexpr Vector3 Squash{1.1f, 0.9f, 1.0f};
constexpr Vector3 Whole{1.0f, 1.0f, 1.0f};

// The entrance, then an endless bob: `move(to, seconds)` moves the indicator, `scaled` is what is scaled.
template <class P, class Move>
Sequence Figure(Tweens& tweens, SceneObject& scaled, P rest, P bob, Move move)
{
    // Join runs beside the step appended before it, so moving and scaling share each half of the
    // bob. The loop is set on this inner sequence alone, so the entrance in the outer one plays
    // once.
    Sequence bobbing = tweens.Sequence();
    bobbing.Append(move(bob, BobOutSeconds))
        .Join(tweens.Scale(scaled, Squash, BobOutSeconds))
        .Append(move(rest, BobBackSeconds))
        .Join(tweens.Scale(scaled, Whole, BobBackSeconds))
        .SetLoops(std::numeric_limits<int>::max());
    Sequence figure = tweens.Sequence();
    figure.Append(tweens.Scale(scaled, Whole, EntranceSeconds)).Join(move(rest, EntranceSeconds)).Append(bobbing);
    return figure;
}

} // namespace

void TutorialIndicatorView::Capture()
{
    // Called on creation and on each enabling, so an arrow assigned late is still picked up. Once
    // captured, the rest point is not read again, as the animation has moved the arrow by then.
    if (_captured || !ArrowTransform)
        return;
    _p0 = ArrowTransform->AnchoredPosition();
    _p1 = _p0 + Vector2{0.0f, Bob};
    _captured = true;
}

void TutorialIndicatorView::OnCreated()
{
    Capture();
}

void TutorialIndicatorView::OnEnabled()
{
    Capture();
    if (!_captured)
        return;
    Object().SetAsLastSibling();
    // A sequence left from an earlier enabling would go on moving the same arrow against the new
    // one.
    _indicatorSequence.Kill();
    RectTransform& arrow = *ArrowTransform;
    // The scale is applied to the bob point as well as to the arrow; the entrance brings both
    // back, to the rest point and to full size.
    arrow.SetAnchoredPosition(_p1 * EntranceScale);
    arrow.Object().SetLocalScale(Vector3{EntranceScale});
    Tweens& tweens = Engine().Tweens();
    _indicatorSequence = Figure(tweens, arrow.Object(), _p0, _p1, [&tweens, &arrow](Vector2 to, float seconds) {
        return MoveAnchored(tweens, arrow, to, seconds);
    });
}

void TutorialIndicatorView::OnDisabled()
{
    _indicatorSequence.Kill();
}

void TutorialIndicatorWorldBehaviour::OnCreated()
{
    _p0 = Object().Position();
    _p1 = _p0 + Vector3{0.0f, 0.0f, -Bob};
}

void TutorialIndicatorWorldBehaviour::OnEnabled()
{
    _indicatorSequence.Kill();
    SceneObject& self = Object();
    self.SetLocalPosition(_p1 * EntranceScale);
    self.SetLocalScale(Vector3{EntranceScale});
    Tweens& tweens = Engine().Tweens();
    _indicatorSequence = Figure(tweens, self, _p0, _p1, [&tweens, &self](Vector3 to, float seconds) {
        return tweens.MoveLocal(self, to, seconds);
    });
}

void TutorialIndicatorWorldBehaviour::OnDisabled()
{
    // The bob does not end by itself in practice, so disabling has to stop it.
    _indicatorSequence.Kill();
}

} // namespace brindle

#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace brindle
{

class Material;
class RectTransform;
class ScrollView;

// A fill level on a scene object, written to its material's "_Fill", which draws only that share of the bar. Values
// are not clamped.
class ProgressBar final : public Behaviour
{
public:
    static constexpr const char* Fill = "_Fill";

    // The material written to; when the template sets none, the object's own renderer's, copied for this bar alone.
    std::shared_ptr<brindle::Material> Material;

    float Progress() const { return _progress; }
    void SetProgress(float value);

protected:
    void OnCreated() override;

private:
    brindle::Material* Target();

    float _progress = 0.0f;
    brindle::Material* _material = nullptr;
};

namespace ProgressBarExtensions
{
// Moves the bar from `from` to `to` over the seconds; no ease is set, so callers choose theirs. Dies with the bar.
Tween DoFill(ProgressBar& bar, float from, float to, float duration);
// The same from the value last written.
Tween DoFill(ProgressBar& bar, float to, float duration);
} // namespace ProgressBarExtensions

// Scrolls a vertical scroll view so that a child sits at the top of what shows. A request made before the content
// has a height waits for the first frame in which it has one; only the last such request is carried out.
class AutoScrollView final : public Behaviour
{
public:
    Weak<ScrollView> ScrollArea;

    void ScrollToTarget(RectTransform& target);
    void ScrollToTarget(SceneObject& target);
    bool IsReady() const { return _isReady; }

protected:
    void OnUpdate() override;

private:
    void ScrollNow(RectTransform& target);

    Weak<RectTransform> _pending;
    bool _hasPending = false;
    bool _isReady = false;
};

} // namespace brindle

#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Fade.h"

namespace brindle
{

// The root of an interface tree on the screen. It scales its object so that one reference unit is ScaleFactor
// pixels and sizes its rectangle to the screen in reference units; everything below is placed in those units.
class Canvas final : public Behaviour
{
public:
    enum class ScaleMode
    {
        // The reference resolution always fits: the canvas is at least as large as it on both axes.
        Expand,
        // Blends between matching the width (Match 0) and the height (Match 1).
        MatchWidthOrHeight,
    };

    Vector2 ReferenceResolution{1080.0f, 1920.0f};
    ScaleMode Mode = ScaleMode::Expand;
    float Match = 0.0f;
    // Canvases are drawn, and hit, in rising order; the last drawn is on top.
    int SortOrder = 0;

    // Pixels per reference unit on a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;
    float ScaleFactor() const { return _scale; }
    // Its size in reference units.
    Vector2 Size() const;
    // Fits the canvas to a screen; the layout pass calls it each frame.
    void Fit(Vector2 screenSize);
    // From screen pixels to the canvas's reference units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / _scale; }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * _scale; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _scale = 1.0f;
};

// Fades a whole interface subtree, and can keep it from taking pointer hits.
class CanvasGroup final : public Behaviour, public IFadable
{
public:
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override;
    // When false nothing below takes pointer hits, so the pointer reaches what lies under it.
    bool BlocksRaycasts = true;
    // Groups above multiply in unless this is set.
    bool IgnoreParentGroups = false;

    // Its alpha times that of the groups above it.
    static float AlphaAt(const class SceneObject& object);
    // Whether every group at or above the object lets it take hits.
    static bool BlocksRaycastsAt(const class SceneObject& object);

private:
    float _alpha = 1.0f;
};

// Keeps its rectangle inside the screen's safe area: clear of notches, rounded corners and the home indicator.
// Put it on a child of a canvas; it fills the canvas less the unsafe margins.
class SafeArea final : public Behaviour
{
public:
    // Margins in reference units: left, bottom, right, top.
    Vector4 Margins() const { return _margins; }
    void Fit(const Rect& safeArea, Vector2 screenSize, float scaleFactor);

protected:
    void OnCreated() override;

private:
    Vector4 _margins{0.0f};
};

} // namespace brindle

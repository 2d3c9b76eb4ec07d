#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Fade.h"

namespace brindle
{

class Camera;
class SceneObject;

enum class CanvasSpace
{
    // Fitted to the screen, above the world.
    Screen,
    // Placed in the world like any object and seen through a camera: a label over a tip, a panel over a machine.
    World,
};

// The root of an interface tree. On the screen it scales its object so that one reference unit is ScaleFactor pixels
// and sizes its rectangle to the screen in reference units; everything below is placed in those units.
// In the world its object keeps the pose and size it is given (the object's scale is world units per reference unit)
// and its camera projects what it draws and casts the pointer onto its plane. World canvases draw after the world and
// under every screen canvas, the farthest first.
class Canvas final : public Behaviour
{
public:
    Canvas() = default;
    explicit Canvas(CanvasSpace space) : _space(space) {}

    CanvasSpace Space() const { return _space; }
    bool InWorld() const { return _space == CanvasSpace::World; }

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

    // In the world: the camera that sees it and takes its pointer; null takes the first camera that draws onto the
    // screen.
    Weak<brindle::Camera> EventCamera;
    // In the world: turned each frame to face the camera squarely, whatever its parent does.
    bool FacesCamera = false;
    // In the world: scaled each frame so that a reference unit is as many pixels as on the screen's canvases, so that
    // text stays readable whatever the camera's zoom. Otherwise the object's own scale holds.
    bool KeepsScreenSize = false;

    // Pixels per reference unit on a screen of this size, for a screen canvas.
    float ScaleFactorFor(Vector2 screenSize) const;
    // Pixels per reference unit as last fitted; in the world, as its camera sees it at its position.
    float ScaleFactor() const { return _scale; }
    // Its size in reference units.
    Vector2 Size() const;
    // Fits the canvas to a screen; the layout pass calls it each frame.
    void Fit(Vector2 screenSize);
    // From screen pixels to the canvas's reference units and back.
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / _scale; }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * _scale; }

    // The camera of a world canvas (null on the screen, or when there is none).
    brindle::Camera* ViewCamera() const;
    // Whether a world canvas lies in front of its camera; a screen canvas always does.
    bool InView() const { return _inView; }
    // Its distance in front of its camera, for drawing the farthest first; 0 on the screen.
    float Depth() const { return _depth; }
    // A point in the world as its camera shows it, in screen pixels with z the depth; unchanged on the screen.
    Vector3 ToScreen(Vector3 world) const;
    // Where the pointer's ray through a screen point meets the plane z = 0 of an object below a world canvas, in
    // that object's local units; false when it misses (behind the camera, or along the plane).
    bool ScreenToPlane(const SceneObject& object, Vector2 screen, Vector2& local) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FitInWorld(Vector2 screenSize);

    CanvasSpace _space = CanvasSpace::Screen;
    float _scale = 1.0f;
    float _depth = 0.0f;
    bool _inView = true;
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
    void OnDestroyed() override;

private:
    Vector4 _margins{0.0f};
};

} // namespace brindle

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vectors.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <cstdint>
#include <memory>

namespace brindle
{

enum class CameraClear
{
    // Colour and depth: the first camera of a frame.
    Color,
    // Depth only, keeping what earlier cameras drew: an overlay above the world.
    Depth,
    Nothing,
};

// The six planes of what a camera sees, pointing inwards.
struct Frustum
{
    std::array<Vector4, 6> Planes{};

    // Whether a box lies wholly outside, so that drawing it would show nothing.
    bool Outside(const Bounds& bounds) const;
};

// Looks along its object's local +z with +y up and draws the layers in its mask. Screen points are pixels from the
// bottom left of the screen (or of its target texture), as the interface counts them.
// The game's camera (design.md) is an orthographic one leaning back about x, set back far enough along its
// view that nothing between z = -30 and 50 is clipped.
class Camera final : public Behaviour
{
public:
    bool Orthographic = true;
    // Half the view's height in world units.
    float OrthographicSize = 5.0f;
    // Vertical, in degrees.
    float FieldOfView = 40.0f;
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    // The part of the screen it draws into, as shares of it.
    Rect Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    // Cameras draw in rising order.
    float Depth = 0.0f;
    // Bit n lets it see objects on layer n.
    std::uint32_t CullingMask = 0xFFFFFFFFu;
    CameraClear Clear = CameraClear::Color;
    Color Background = Color::Hex(0x9FD3E6);
    // Draws into this texture instead of the screen (a model shown in the interface); its size sets the frame's.
    std::shared_ptr<Texture> Target;
    bool ShowsDebugLines = true;

    // In pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    // What it sees in world space, for leaving out what lies beyond.
    Frustum ViewFrustum() const;

    // x and y in pixels from the bottom left; z is the distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The inverse, for a screen point at depth z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the camera through a screen point, for picking on the floor.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Whether it draws objects on this layer.
    bool Sees(int layer) const { return (CullingMask >> (layer & 31)) & 1u; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Vector2 TargetSize() const;

    // The view matrix as last worked out, for the pose it was worked out from: world canvases and picking ask for
    // it many times a frame, and it changes only when the camera moves.
    mutable Vector3 _viewPosition{0.0f};
    mutable Quaternion _viewRotation = NoRotation;
    mutable Matrix4 _view{1.0f};
    mutable bool _hasView = false;
};

} // namespace brindle

#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "framework/views/EntityView.h"

#include <string_view>

namespace brindle
{

class Camera;
class SceneObject;

// The game's main camera and the overlay camera above it, which always share its zoom. The main camera's parent is
// the rig that scrolling moves. The template "MainCamera" binds itself to a new Game entity when it is made.
class MainCameraView final : public GameEntityView
{
public:
    static constexpr std::string_view TemplateName = "MainCamera";
    // The layer that only the overlay camera sees: what flies above the restaurant.
    static constexpr int OverlayLayer = 5;
    static constexpr float ZoomSeconds = 3.0f;
    // How far the camera leans back from looking straight down, in degrees about x: enough that walls, counters and
    // people stand up, while the whole floor still fits a portrait screen. Signs and labels that face the camera
    // lean back by the same angle.
    static constexpr float Tilt = -48.0f;

    Weak<Camera> MainCam;
    Weak<Camera> OverlayCam;

    // Sets both cameras' orthographic size, or zooms them there over three seconds from where they are now.
    void SetOrthoSize(float size, bool animated);

protected:
    void Setup() override;

private:
    void Apply(float size);
};

void BuildMainCamera(SceneObject& root);

// The camera's framing of a restaurant.
namespace BoundsHelper
{
// How far inside the floor's ends the camera's scroll stops, in tiles.
inline constexpr float CameraLimitMargin = 2.0f;
// How far in front of the floor's front edge the street scene is paved, in tiles: its pavement, street, far pavement
// and the square beyond. The scroll's lower limit never shows the screen's lower edge past it.
inline constexpr float PavedDepth = 29.65f;
// The box a camera frames for a floor from the tile min to the tile max: at least 9 wide, always 9 high.
Bounds GetBounds(Vector2 min, Vector2 max);
} // namespace BoundsHelper

} // namespace brindle

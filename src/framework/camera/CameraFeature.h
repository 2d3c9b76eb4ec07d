#pragma once

#include "ecs/Systems.h"

namespace brindle
{

class Contexts;

// Frames CameraBounds whenever it is set: moves and zooms the main camera so that the box fills the view. It makes
// the camera rig at start when the scene has no main camera, and takes it away at the end of the run.
class CameraFeature final : public ecs::Feature
{
public:
    explicit CameraFeature(Contexts& contexts);
};

// Scrolls the restaurant up and down under the finger, between the limits of its floor, with a short glide after the
// finger lets go; it starts where the floor plan says when a restaurant is entered.
class GameCameraFeature final : public ecs::Feature
{
public:
    explicit GameCameraFeature(Contexts& contexts);
};

} // namespace brindle

#pragma once

#include "ecs/Systems.h"
#include "framework/camera/InterfaceRoom.h"

namespace brindle
{

class Contexts;

// Frames CameraBounds whenever it is set: moves and zooms the main camera so that the box fills the view between the
// interface's strips. It makes the camera rig at start when the scene has no main camera, and takes it away at the
// end of the run.
class CameraFeature final : public ecs::Feature
{
public:
    explicit CameraFeature(Contexts& contexts, const InterfaceRoom& room = {});
};

// Scrolls the restaurant up and down under the finger, between the limits of its floor, with a short glide after the
// finger lets go; it starts where the floor plan says when a restaurant is entered. The limits reach far enough to
// bring every tile clear of the interface's room.
class GameCameraFeature final : public ecs::Feature
{
public:
    explicit GameCameraFeature(Contexts& contexts, const InterfaceRoom& room = {});
};

} // namespace brindle

#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace brindle
{

class Camera;
class Texture;

// Shows what a camera sees inside the interface, in its object's rectangle: a character in its own screen, a model
// turning on a stand. The camera draws into a texture sized to the rectangle's pixels, shown by a RawImage on the
// same object. Put the model and its camera on a layer that the game's own camera does not see.
class ModelView final : public Behaviour
{
public:
    Weak<brindle::Camera> Camera;
    // Pixels of the texture for each pixel of the screen it covers; below 1 saves memory on a large view.
    float Resolution = 1.0f;

    const std::shared_ptr<Texture>& Picture() const { return _texture; }
    // Sizes the texture to the rectangle and hands it to the camera and the image; the layout pass calls it.
    void Refresh();

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace brindle

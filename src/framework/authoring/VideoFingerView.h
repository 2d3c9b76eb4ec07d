#pragma once

#include "ecs/Systems.h"
#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"

#include <string_view>

namespace brindle
{

class Contexts;
class SceneObject;

// A finger drawn over the interface for recording videos of the game; it starts hidden. No feature list makes it.
class VideoFingerView final : public UiEntityView
{
public:
    static constexpr std::string_view TemplateName = "VideoFingerView";

    Weak<SceneObject> Finger;

protected:
    void Setup() override;
};

void BuildVideoFingerView(SceneObject& root);

// Puts the finger over the interface, under the safe area.
class InitializeVideoFingerSystem final : public ecs::IInitializeSystem
{
public:
    explicit InitializeVideoFingerSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

} // namespace brindle

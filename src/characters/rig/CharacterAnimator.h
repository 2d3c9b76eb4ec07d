#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace brindle
{

class SceneObject;

// The motions of a character's rig, driven by named parameters: a pop of the bone whose look changed ("Body
// Changed", "Head Changed", "Hair Changed", "Hat Changed", "Tool Changed"), the tool held up ("Has Tool Equipped"),
// both arms out while carrying ("IsItemPicked") and the tool swung while mining ("IsMining"). Speed quickens the
// swing.
class CharacterAnimator final : public Behaviour
{
public:
    // The bones it moves; any may be null.
    Weak<SceneObject> Body, Head, LeftHand, RightHand;

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    float Speed = 1.0f;

    // Bones back to their rest poses and every motion from its start.
    void Rebind();
    // Moves the motions on by this many seconds.
    void Advance(float seconds);
    bool IsInitialized() const { return _initialized; }

private:
    struct Rest
    {
        Vector3 Position{0.0f};
        Vector3 Scale{1.0f};
        Quaternion Rotation = NoRotation;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void Pose();

    std::map<std::string, bool, std::less<>> _bools;
    // Seconds left of the pop of each bone.
    std::map<SceneObject*, float> _pops;
    std::map<SceneObject*, Rest> _rest;
    float _carry = 0.0f;
    float _hold = 0.0f;
    float _swing = 0.0f;
    float _swingPhase = 0.0f;
    bool _initialized = false;
};

} // namespace brindle

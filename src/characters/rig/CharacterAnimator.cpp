/*
 * Turns named flags and triggers into poses for up to four bones. Rebind records each bone's rest
 * pose, and Pose works from that record and not from the bone's current state, so offsets do not
 * pile up from frame to frame. SetBool and SetTrigger only store what is wanted; Advance, run by
 * OnUpdate with the frame's time, moves weights and pops on and then poses. A bone assigned after
 * Rebind stays still until Rebind runs again, as it has no rest entry.
 */
#include "characters/rig/CharacterAnimator.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindle
{

namespace
{

constexpr float PopSeconds = 0.25f;
// How fast the arms go out and come back, in shares of the whole way a second.
constexpr float BlendRate = 7.0f;
// Strikes a second while mining, at speed 1.
constexpr float SwingRate = 1.6f;

// Stops exactly on the target: from 0.95 towards 1 with a step of 0.1 it gives 1, not 1.05.
float Approach(float value, float target, float step)
{
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

} // namespace

void CharacterAnimator::OnCreated()
{
    Rebind();
}

void CharacterAnimator::Rebind()
{
    // The keys are raw pointers that may outlive their bones, so a bone is touched only if one of
    // the four weak references still yields it. The old rest poses go back before new ones are
    // read, or a half-finished motion would be recorded as rest.
    for (const auto& [bone, rest] : _rest)
        for (const Weak<SceneObject>* held : {&Body, &Head, &LeftHand, &RightHand})
            if (held->Get() == bone)
                bone->SetLocalPose(rest.Position, rest.Rotation), bone->SetLocalScale(rest.Scale);
    _rest.clear();
    for (const Weak<SceneObject>* held : {&Body, &Head, &LeftHand, &RightHand})
        if (SceneObject* bone = held->Get())
            _rest[bone] = {bone->LocalPosition(), bone->LocalScale(), bone->LocalRotation()};
    _pops.clear();
    // The weights jump straight to their flags, so nothing blends in after a rebind.
    _carry = GetBool("IsItemPicked") ? 1.0f : 0.0f;
    _hold = GetBool("Has Tool Equipped") ? 1.0f : 0.0f;
    _swing = GetBool("IsMining") ? 1.0f : 0.0f;
    _swingPhase = 0.0f;
    _initialized = true;
    Pose();
}

void CharacterAnimator::SetTrigger(std::string_view name)
{
    SceneObject* bone = nullptr;
    if (name == "Body Changed")
        bone = Body.Get();
    else if (name == "Head Changed" || name == "Hair Changed" || name == "Hat Changed")
        bone = Head.Get();
    else if (name == "Tool Changed")
        bone = RightHand.Get();
    // A trigger during a running pop starts it over; unknown names and null bones do nothing.
    if (bone)
        _pops[bone] = PopSeconds;
}

void CharacterAnimator::SetBool(std::string_view name, bool value)
{
    _bools.insert_or_assign(std::string(name), value);
}

bool CharacterAnimator::GetBool(std::string_view name) const
{
    auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void CharacterAnimator::OnUpdate()
{
    auto& engine = Engine();
    Advance(engine.Time().DeltaTime());
}

void CharacterAnimator::Advance(float seconds)
{
    // At 0.05 seconds the step is 0.35, so a full blend takes three such frames.
    const float step = seconds * BlendRate;
    _carry = Approach(_carry, GetBool("IsItemPicked") ? 1.0f : 0.0f, step);
    _hold = Approach(_hold, GetBool("Has Tool Equipped") ? 1.0f : 0.0f, step);
    _swing = Approach(_swing, GetBool("IsMining") ? 1.0f : 0.0f, step);
    // The phase runs on while the swing fades out and returns to zero only at weight 0, so the
    // next mining starts with a fresh stroke.
    if (_swing > 0.0f)
        _swingPhase = std::fmod(_swingPhase + seconds * SwingRate * Speed, 1.0f);
    else
        _swingPhase = 0.0f;
    for (auto it = _pops.begin(); it != _pops.end();)
    {
        it->second -= seconds;
        // erase returns the following entry, which keeps the loop valid while finished pops are
        // removed.
        it = it->second <= 0.0f ? _pops.erase(it) : std::next(it);
    }
    Pose();
}

void CharacterAnimator::Pose()
{
    const auto restOf = [this](SceneObject* bone) -> const Rest* {
        auto found = _rest.find(bone);
        return found == _rest.end() ? nullptr : &found->second;
    };
    const auto popOf = [this](SceneObject* bone) {
        auto found = _pops.find(bone);
        if (found == _pops.end())
            return 1.0f;
        // Swells and settles once, a little past its size and back.
        const float t = 1.0f - found->second / PopSeconds;
        // Halfway through, t is 0.5 and the scale is 1 + 0.22 * 1 * 0.5 = 1.11; at both ends it is
        // 1.
        return 1.0f + 0.22f * std::sin(std::numbers::pi_v<float> * t) * (1.0f - t);
    };
    for (SceneObject* bone : {Body.Get(), Head.Get()})
        if (const Rest* rest = restOf(bone))
            bone->SetLocalScale(rest->Scale * popOf(bone));

    // Carrying brings both hands forward and up under the dish; a held tool is lifted a little; mining swings the
    // tool hand down and back about its shoulder.
    if (SceneObject* left = LeftHand.Get(); const Rest* rest = restOf(left))
    {
        left->SetLocalPosition(rest->Position + _carry * Vector3{0.1f, 0.2f, -0.06f});
        left->SetLocalScale(rest->Scale * popOf(left));
    }
    if (SceneObject* right = RightHand.Get(); const Rest* rest = restOf(right))
    {
        // Runs from -1 to 1 once per phase: at phase 0.25 and full weight the hand is turned by
        // -70 degrees, at 0.75 by +70.
        const float strike = std::sin(2.0f * std::numbers::pi_v<float> * _swingPhase);
        const Vector3 carried = _carry * Vector3{-0.1f, 0.2f, -0.06f};
        // Fades out as carrying fades in, so the tool lift does not add to the full carrying pose.
        const Vector3 held = _hold * (1.0f - _carry) * Vector3{0.0f, 0.06f, -0.05f};
        const Vector3 swung = _swing * Vector3{0.0f, 0.12f * strike, -0.12f - 0.1f * strike};
        right->SetLocalPosition(rest->Position + carried + held + swung);
        right->SetLocalRotation(rest->Rotation * Euler(Vector3{-70.0f * _swing * strike, 0.0f, 0.0f}));
        right->SetLocalScale(rest->Scale * popOf(right));
    }
}

} // namespace brindle

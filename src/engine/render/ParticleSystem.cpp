/*
 * Keeps live particles in one vector that emission appends to and each step ages, moves and
 * prunes. OnUpdate hands the frame time to Simulate, which moves the existing particles before it
 * emits, so a particle born in a step stays at its start until the next. Bursts, the steady rate
 * and outside calls all go through Emit, which enforces MaxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace brindle
{

void ParticleSystem::OnCreated()
{
    auto& engine = Engine();
    // Takes one number from the engine's generator, so the order in which systems are created
    // decides their seeds.
    _random.SetSeed(engine.Random().NextUInt());
}

void ParticleSystem::OnStart()
{
    _started = true;
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnEnabled()
{
    Graphics::Of(Engine()).Add(*this);
    // Before its first frame the caller is still setting it up; OnStart plays it then.
    if (PlayOnEnable && _started)
        Play();
}

void ParticleSystem::OnDisabled()
{
    Graphics::Of(Engine()).Remove(*this);
    Stop(true);
}

void ParticleSystem::OnUpdate()
{
    auto& engine = Engine();
    Simulate(engine.Time().DeltaTime());
}

void ParticleSystem::Play()
{
    // Calling Play while already playing changes nothing: the cycle runs on and its bursts are not
    // repeated.
    if (!_playing)
    {
        _cycleTime = 0.0f;
        _owed = 0.0f;
        // Bursts at time 0 go off at once.
        for (const Burst& burst : Bursts)
            if (burst.Time <= 0.0f)
                Emit(burst.Count);
    }
    _playing = true;
}

void ParticleSystem::Stop(bool clear)
{
    _playing = false;
    if (clear)
        Clear();
}

void ParticleSystem::Emit(int count)
{
    // Particles over the cap are dropped, not postponed.
    for (int i = 0; i < count && int(_particles.size()) < MaxParticles; ++i)
        Spawn();
}

void ParticleSystem::Spawn()
{
    auto pick = [this](std::pair<float, float> range) { return _random.Range(range.first, range.second); };
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, -1.0f};
    switch (Shape)
    {
    case EmitterShape::Cone:
    {
        const Vector2 disc = _random.InsideUnitCircle();
        position = Vector3(disc * Radius, 0.0f);
        // Spread within the cone, leaning outwards where the particle starts off centre.
        const float tilt = glm::radians(ConeAngle) * std::sqrt(_random.Value());
        const float around = _random.Range(0.0f, glm::two_pi<float>());
        // The square root in tilt puts a quarter of the particles within half of ConeAngle, 12.5
        // of 25 degrees, instead of crowding them around the axis.
        direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around), -std::cos(tilt)};
        break;
    }
    case EmitterShape::Sphere:
        direction = _random.OnUnitSphere();
        position = direction * Radius * _random.Value();
        break;
    case EmitterShape::Box:
        position = (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * BoxSize;
        break;
    }
    Vector3 velocity = direction * pick(Speed);
    if (WorldSpace)
    {
        position = Object().TransformPoint(position);
        velocity = Object().TransformDirection(velocity);
    }
    const float mix = _random.Value();
    const Color tint{
        StartColor.R + (StartColorB.R - StartColor.R) * mix, StartColor.G + (StartColorB.G - StartColor.G) * mix,
        StartColor.B + (StartColorB.B - StartColor.B) * mix, StartColor.A + (StartColorB.A - StartColor.A) * mix};
    // Braced values are evaluated left to right, so reordering these picks changes the random
    // sequence and every later particle.
    _particles.push_back({position, velocity, 0.0f, std::max(pick(Lifetime), 0.01f), pick(StartSize), pick(StartAngle),
                          pick(Spin), tint});
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0.0f)
        return;
    for (Particle& p : _particles)
    {
        p.Age += seconds;
        p.Velocity += Gravity * seconds;
        // The clamp stops a particle rather than reversing it: Drag 3 over 0.5 seconds would give
        // a factor of -0.5.
        if (Drag > 0.0f)
            p.Velocity *= std::max(0.0f, 1.0f - Drag * seconds);
        p.Position += p.Velocity * seconds;
        p.Angle += p.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });

    if (!_playing)
        return;
    const float before = _cycleTime;
    _cycleTime += seconds;
    for (const Burst& burst : Bursts)
        if (burst.Time > before && burst.Time <= _cycleTime)
            Emit(burst.Count);
    // The fraction carries over: Rate 10 at 0.016 seconds owes 0.16 a step, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    _owed += Rate * seconds;
    const int whole = int(_owed);
    _owed -= float(whole);
    Emit(whole);
    if (_cycleTime >= Duration)
    {
        if (!Loop)
        {
            _playing = false;
            return;
        }
        // With Duration 2, a time of 2.03 wraps to 0.03, and bursts up to there fire now because
        // the next step looks only past it. The minimum keeps fmod from dividing by zero.
        _cycleTime = std::fmod(_cycleTime, std::max(Duration, 1e-3f));
        for (const Burst& burst : Bursts)
            if (burst.Time <= _cycleTime)
                Emit(burst.Count);
    }
}

} // namespace brindle

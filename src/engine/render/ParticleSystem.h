#pragma once

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <utility>
#include <vector>

namespace brindle
{

// Where new particles start and which way they fly.
enum class EmitterShape
{
    // From a disc of Radius, outwards within ConeAngle of the object's up (-z).
    Cone,
    // From inside a ball of Radius, outwards in every direction.
    Sphere,
    // From inside a box of BoxSize, straight up.
    Box,
};

// A value that changes over a particle's life, linear between keys at life shares 0 to 1.
template <class T>
struct OverLife
{
    std::vector<std::pair<float, T>> Keys;

    T At(float t, T fallback) const
    {
        if (Keys.empty())
            return fallback;
        if (t <= Keys.front().first)
            return Keys.front().second;
        for (std::size_t i = 1; i < Keys.size(); ++i)
            if (t <= Keys[i].first)
            {
                const float span = Keys[i].first - Keys[i - 1].first;
                const float f = span > 0.0f ? (t - Keys[i - 1].first) / span : 1.0f;
                return Keys[i - 1].second + (Keys[i].second - Keys[i - 1].second) * f;
            }
        return Keys.back().second;
    }
};

// Camera-facing sprites that are emitted, fly, fall, shrink or fade and die: coins, dust, confetti.
// Simulated in the behaviour step from the engine's random generator, so a run repeats exactly; drawn in one call.
class ParticleSystem final : public Behaviour
{
public:
    struct Particle
    {
        Vector3 Position;
        Vector3 Velocity;
        float Age;
        float Lifetime;
        float Size;
        // Degrees, in the screen plane.
        float Angle;
        float Spin;
        Color Tint;
    };
    struct Burst
    {
        // Seconds into each cycle.
        float Time;
        int Count;
    };

    // Plays from its first frame, and again each time it is enabled after that.
    bool PlayOnEnable = true;
    bool Loop = true;
    // Of one cycle, in seconds; bursts repeat with it and a cycle without Loop ends emission.
    float Duration = 2.0f;
    // Particles a second while playing.
    float Rate = 10.0f;
    std::vector<Burst> Bursts;
    int MaxParticles = 1000;

    // Ranges (min, max) picked from for each new particle.
    std::pair<float, float> Lifetime{1.0f, 1.5f};
    std::pair<float, float> Speed{1.0f, 2.0f};
    std::pair<float, float> StartSize{0.2f, 0.3f};
    std::pair<float, float> StartAngle{0.0f, 0.0f};
    // Degrees a second.
    std::pair<float, float> Spin{0.0f, 0.0f};
    // A random mix between the two.
    Color StartColor = Color{};
    Color StartColorB = Color{};

    // Multiply the start size and colour.
    OverLife<float> SizeOverLife;
    OverLife<Vector4> ColorOverLife;
    // World units a second squared; +z is down.
    Vector3 Gravity{0.0f};
    // Share of the speed lost each second.
    float Drag = 0.0f;

    EmitterShape Shape = EmitterShape::Cone;
    float ConeAngle = 25.0f;
    float Radius = 0.1f;
    Vector3 BoxSize{1.0f};
    // World space leaves live particles behind when the emitter moves; otherwise they move with it.
    bool WorldSpace = true;

    // Null draws soft round dots; its _Texture and _Color and its blend mode are used.
    std::shared_ptr<brindle::Material> Material;

    void Play();
    // Ends emission; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // At once, whether playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int Count() const { return int(_particles.size()); }
    // Positions in the world when WorldSpace, else in the object's space.
    const std::vector<Particle>& Live() const { return _particles; }

    // Advances by seconds; the behaviour step calls it with the frame time.
    void Simulate(float seconds);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void Spawn();

    std::vector<Particle> _particles;
    brindle::Random _random;
    bool _playing = false;
    bool _started = false;
    float _cycleTime = 0.0f;
    float _owed = 0.0f;
};

} // namespace brindle

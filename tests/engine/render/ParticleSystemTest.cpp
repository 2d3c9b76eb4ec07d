#include "engine/render/ParticleSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct Emitter
{
    explicit Emitter(std::uint64_t seed = 1) : engine(EngineOptions{.Seed = seed, .EchoConsole = false}) {}

    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine.Frame(0.1);
    }

    Engine engine;
    SceneObject& object = engine.Scene().Create("Emitter");
    ParticleSystem& particles = object.Add<ParticleSystem>();
};

TEST(ParticleSystem, EmitsAtItsRateAndInBurstsAndRepeatsExactlyFromTheSeed)
{
    Emitter a, b, other(7);
    for (Emitter* e : {&a, &b, &other})
    {
        e->particles.Rate = 10.0f;
        e->particles.Bursts = {{0.0f, 5}, {0.55f, 3}};
        e->particles.Lifetime = {5.0f, 5.0f};
        e->particles.Duration = 1.0f;
        e->particles.Loop = false;
    }
    // Set up before its first frame: it starts playing there, with the burst at 0 and a tenth of a second's one.
    EXPECT_FALSE(a.particles.IsPlaying());
    a.Run(1);
    EXPECT_TRUE(a.particles.IsPlaying());
    EXPECT_EQ(a.particles.Count(), 6);
    // One second: ten from the rate and both bursts, and then no more, as it does not loop.
    a.Run(12);
    EXPECT_EQ(a.particles.Count(), 18);
    EXPECT_FALSE(a.particles.IsPlaying());
    EXPECT_TRUE(a.particles.IsAlive());

    b.Run(13);
    other.Run(13);
    ASSERT_EQ(a.particles.Count(), b.particles.Count());
    bool differs = false;
    for (int i = 0; i < a.particles.Count(); ++i)
    {
        EXPECT_EQ(a.particles.Live()[std::size_t(i)].Position, b.particles.Live()[std::size_t(i)].Position);
        differs |= a.particles.Live()[std::size_t(i)].Position != other.particles.Live()[std::size_t(i)].Position;
    }
    EXPECT_TRUE(differs);
}

TEST(ParticleSystem, ParticlesFlyFallAndDie)
{
    Emitter e;
    ParticleSystem& p = e.particles;
    p.PlayOnEnable = false;
    p.Lifetime = {1.0f, 1.0f};
    p.Speed = {2.0f, 2.0f};
    p.ConeAngle = 0.0f;
    p.Radius = 0.0f;
    p.Gravity = {0.0f, 0.0f, 10.0f};
    p.Emit(3);
    EXPECT_EQ(p.Count(), 3);
    // Straight up at 2 a second, pulled down at 10 a second squared.
    p.Simulate(0.1f);
    const ParticleSystem::Particle& first = p.Live().front();
    EXPECT_NEAR(first.Velocity.z, -2.0f + 1.0f, 1e-5f);
    EXPECT_NEAR(first.Position.z, -0.1f, 1e-5f);
    p.Simulate(0.95f);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_FALSE(p.IsAlive());

    p.MaxParticles = 4;
    p.Emit(10);
    EXPECT_EQ(p.Count(), 4);
    p.Stop(true);
    EXPECT_EQ(p.Count(), 0);
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindAndLocalOnesFollow)
{
    Emitter e;
    ParticleSystem& p = e.particles;
    p.PlayOnEnable = false;
    p.Speed = {0.0f, 0.0f};
    p.Radius = 0.0f;
    e.object.SetPosition({3.0f, 0.0f, 0.0f});
    p.Emit(1);
    p.WorldSpace = false;
    p.Emit(1);
    e.object.SetPosition({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(p.Live()[0].Position.x, 3.0f, 1e-5f);
    // Kept in the emitter's own space, so it is wherever the emitter is.
    EXPECT_NEAR(e.object.TransformPoint(p.Live()[1].Position).x, 10.0f, 1e-5f);

    // Disabling ends it and clears it; enabling again after it has started plays it again.
    p.PlayOnEnable = true;
    e.Run(1);
    e.object.SetActive(false);
    EXPECT_EQ(p.Count(), 0);
    EXPECT_FALSE(p.IsPlaying());
    e.object.SetActive(true);
    EXPECT_TRUE(p.IsPlaying());
}

TEST(ParticleSystem, ValuesOverLifeFollowTheirKeys)
{
    OverLife<float> size{{{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}}};
    EXPECT_FLOAT_EQ(size.At(-1.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(size.At(0.25f, 9.0f), 1.5f);
    EXPECT_FLOAT_EQ(size.At(0.75f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(size.At(2.0f, 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(OverLife<float>{}.At(0.5f, 9.0f), 9.0f);
}

} // namespace
} // namespace brindle

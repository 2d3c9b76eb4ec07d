#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace brindle
{

class Material;
class MeshRenderer;
class SceneObject;

// A world-space bar over a machine that fills from left to right: a dark track and a fill drawn up to Progress.
class WorldProgressBar final : public Behaviour
{
public:
    float Progress() const { return _progress; }
    void SetProgress(float progress);

    // Builds the bar under parent, hidden, width wide, facing the camera.
    static WorldProgressBar& Build(SceneObject& parent, Vector3 at, float width);

private:
    float _progress = 0.0f;
    Weak<MeshRenderer> _fill;
};

// The animated model at a station slot. The slot's view turns it once when it is placed, plays it while the slot
// cooks or grows, stops it otherwise and shows it in the station's normal or boosted material.
class MachineView : public Behaviour
{
public:
    virtual void SetRotation(Quaternion rotation);
    // Without values an open-ended working animation; with both, a timed one from completed (0 to 1) that ends after
    // duration seconds.
    virtual void Play(std::optional<float> completedProgress = {}, std::optional<float> duration = {}) = 0;
    virtual void Stop() = 0;
    void SetMaterial(const std::shared_ptr<Material>& material);

protected:
    void OnCreated() override;
    void OnDestroyed() override { _tween.Kill(); }

    std::vector<Weak<MeshRenderer>> _renderers;
    Tween _tween;
};

// Squashes while it cooks: endlessly back and forth while open-ended, once when timed.
class SimpleCookingMachine final : public MachineView
{
public:
    void Play(std::optional<float> completedProgress, std::optional<float> duration) override;
    void Stop() override { _tween.Kill(); }
};

// A rock to be mined: each one is turned and sized a little differently when it is placed.
class SimpleOreMachine final : public MachineView
{
public:
    void SetRotation(Quaternion rotation) override;
    void Play(std::optional<float>, std::optional<float>) override {}
    void Stop() override { _tween.Kill(); }
};

// A plant that grows from nothing to full size over its growing time, with a bar, and bounces when it is ripe.
class SimplePlantMachine final : public MachineView
{
public:
    Weak<SceneObject> Plant;
    Weak<WorldProgressBar> ProgressBar;

    void SetRotation(Quaternion) override {}
    void Play(std::optional<float> completedProgress, std::optional<float> duration) override;
    void Stop() override {}

private:
    void OnCreated() override;
};

// A plant whose fruits swell one after another as it grows: fruit i starts at its start fraction o of the progress
// and is ripe at 2o; the plant is full grown halfway.
class PlantWithFruitsMachine final : public MachineView
{
public:
    std::vector<Weak<SceneObject>> Fruits;
    Weak<SceneObject> Plant;
    Weak<WorldProgressBar> ProgressBar;

    void SetRotation(Quaternion) override {}
    void Play(std::optional<float> completedProgress, std::optional<float> duration) override;
    void Stop() override {}

    const std::vector<float>& StartFractions() const { return _scalesOffSet; }

private:
    void OnCreated() override;
    void Grow(float t);

    std::vector<Vector3> _scales;
    std::vector<float> _scalesOffSet;
};

} // namespace brindle

/*
 * Builds the progress bar and animates the machines: a pulsing cooker, ore with a random pose and
 * plants that grow. MachineView gathers its renderers on creation for later material changes, so a
 * subclass with its own OnCreated calls the base one too. Play kills the tween in _tween before
 * storing a new one. For plants, one sequence grows the plant and fills the bar together, then
 * hides the bar and ends with a punch. Views refer to scene objects weakly and look them up at
 * each use.
 */
#include "world/machines/MachineView.h"

#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace brindle
{

namespace
{

constexpr Vector3 RipePunch{0.15f, 0.15f, 0.15f};
constexpr float RipeSeconds = 0.25f;

} // namespace

WorldProgressBar& WorldProgressBar::Build(SceneObject& parent, Vector3 at, float width)
{
    SceneObject& root = parent.CreateChild("ProgressBar");
    root.SetLocalPosition(at);
    // Track and bar share this material; their different colours come from the meshes.
    auto material = std::make_shared<Material>("ProgressBar");
    material->Lit = false;
    material->Order = 10;
    const float height = 0.14f;
    SceneObject& track = root.CreateChild("Track");
    track.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::RoundedBox({width, 0.05f, height}, 0.05f, Color::Hex(0x33304A))), material);
    SceneObject& fill = root.CreateChild("Fill");
    // The fill's origin lies at the bar's left end, so scaling it in SetProgress extends the bar
    // to the right. With width 1 the origin is at -0.46 and inner is 0.92: full progress reaches
    // 0.46, half progress 0.
    fill.SetLocalPosition({-width / 2 + 0.04f, -0.03f, 0.0f});
    SceneObject& bar = fill.CreateChild("Bar");
    const float inner = width - 0.08f;
    bar.SetLocalPosition({inner / 2, 0.0f, 0.0f});
    auto& renderer = bar.Add<MeshRenderer>(
        std::make_shared<Mesh>(shapes::RoundedBox({inner, 0.04f, height - 0.06f}, 0.03f, Color::Hex(0x3DBE6B))),
        material);
    auto& view = root.Add<WorldProgressBar>();
    view._fill = renderer;
    view.SetProgress(0.0f);
    // The bar stays hidden until a plant's Play shows it.
    root.SetActive(false);
    return view;
}

void WorldProgressBar::SetProgress(float progress)
{
    _progress = std::clamp(progress, 0.0f, 1.0f);
    // The renderer sits on the bar, while its parent is the object to scale. The minimum of 0.001
    // avoids a zero scale, which has no inverse; the stored progress can still be 0.
    if (MeshRenderer* fill = _fill.Get())
        fill->Object().Parent()->SetLocalScale({std::max(_progress, 0.001f), 1.0f, 1.0f});
}

void MachineView::OnCreated()
{
    // Renderers under a progress bar are left out, so that SetMaterial does not repaint the bar.
    // Ones added after creation are not covered.
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(true))
        if (renderer->Mesh() && renderer->Mesh()->VertexCount() > 0 &&
            !renderer->Object().GetInParent<WorldProgressBar>())
            _renderers.emplace_back(renderer);
}

void MachineView::SetRotation(Quaternion rotation)
{
    Object().SetRotation(rotation);
}

void MachineView::SetMaterial(const std::shared_ptr<Material>& material)
{
    for (const Weak<MeshRenderer>& renderer : _renderers)
        if (MeshRenderer* r = renderer.Get())
            r->SetMaterial(material);
}

void SimpleCookingMachine::Play(std::optional<float>, std::optional<float> duration)
{
    _tween.Kill();
    // A killed tween can leave the object half squeezed, and the new pulse would then start from
    // that scale.
    Object().SetLocalScale(Vector3{1.0f});
    auto& engine = Engine();
    _tween = engine.Tweens().Scale(Object(), Vector3{0.93f, 0.93f, 1.1f}, 0.3f).SetEase(Ease::InOutSine);
    // Only the presence of a duration matters, not its value: without one, the squeeze repeats
    // back and forth.
    if (!duration)
        _tween.SetLoops(-1, LoopType::Yoyo);
}

void SimpleOreMachine::SetRotation(Quaternion rotation)
{
    auto& random = Engine().Random();
    Object().SetRotation(rotation * Euler(Vector3{0.0f, 0.0f, float(random.Range(0, 360))}));
    // With s between -0.2 and 0.2, a value of 0.1 gives the scale (0.9, 0.9, 1.1), narrower and
    // longer along z. Each call draws a new turn and shape.
    const float s = 0.2f * random.Range(-1.0f, 1.0f);
    Object().SetLocalScale({1 - s, 1 - s, 1 + s});
}

void SimplePlantMachine::OnCreated()
{
    MachineView::OnCreated();
    if (WorldProgressBar* bar = ProgressBar.Get())
        bar->Object().SetActive(false);
    if (SceneObject* plant = Plant.Get())
        plant->SetLocalRotation(plant->LocalRotation() * Euler(Vector3{0, 0, Engine().Random().Range(0.0f, 360.0f)}));
}

void SimplePlantMachine::Play(std::optional<float> completedProgress, std::optional<float> duration)
{
    SceneObject* plant = Plant.Get();
    WorldProgressBar* bar = ProgressBar.Get();
    // Leaving before the kill means that a call with a missing value or object does not disturb a
    // running growth.
    if (!plant || !bar || !completedProgress || !duration)
        return;
    _tween.Kill();
    bar->Object().SetActive(true);
    const float from = *completedProgress;
    // The duration covers the growth that is left: from 0.25 with 6 seconds, the plant goes from a
    // quarter to full size in those 6 seconds.
    plant->SetLocalScale(Vector3{std::clamp(from, 0.0f, 1.0f)});
    auto& tweens = Engine().Tweens();
    Weak<WorldProgressBar> held = bar;
    Weak<SceneObject> grown = plant;
    auto sequence = tweens.Sequence();
    // The scale and the bar run side by side with the same linear ease, so the bar matches the
    // plant's size.
    sequence.Append(tweens.Scale(*plant, Vector3{1.0f}, *duration).SetEase(Ease::Linear))
        .Join(tweens
                  .Float(from, 1.0f, *duration,
                         [held](float t) {
                             if (WorldProgressBar* b = held.Get())
                                 b->SetProgress(t);
                         })
                  .SetEase(Ease::Linear))
        .AppendCallback([held] {
            if (WorldProgressBar* b = held.Get())
                b->Object().SetActive(false);
        })
        .Append(tweens.PunchScale(*plant, RipePunch, RipeSeconds, 10, 1.0f));
    sequence.SetOwner(*this);
    _tween = sequence;
}

void PlantWithFruitsMachine::OnCreated()
{
    MachineView::OnCreated();
    auto& random = Engine().Random();
    // Both lists get an entry even for a missing fruit, so that index i means the same fruit in
    // all three. Grow depends on this.
    for (const Weak<SceneObject>& fruit : Fruits)
    {
        _scales.push_back(fruit ? fruit->LocalScale() : Vector3{1.0f});
        _scalesOffSet.push_back(random.Range(0.2f, 0.5f));
    }
    if (WorldProgressBar* bar = ProgressBar.Get())
        bar->Object().SetActive(false);
    if (SceneObject* plant = Plant.Get())
        plant->SetLocalRotation(plant->LocalRotation() * Euler(Vector3{0, 0, random.Range(0.0f, 360.0f)}));
}

void PlantWithFruitsMachine::Grow(float t)
{
    for (std::size_t i = 0; i < Fruits.size(); ++i)
        if (SceneObject* fruit = Fruits[i].Get())
        {
            // The fruit starts to grow at t = o and is full at 2o: with o = 0.3 it is hidden at
            // 0.3, half size at 0.45 and full at 0.6. Offsets from 0.2 to 0.5 let it finish by t =
            // 1 and keep the divisor above zero.
            const float o = _scalesOffSet[i];
            fruit->SetLocalScale(std::clamp((t - o) / o, 0.0f, 1.0f) * _scales[i]);
        }
    // The plant grows twice as fast as the progress and has its full size at t = 0.5.
    if (SceneObject* plant = Plant.Get())
        plant->SetLocalScale(Vector3{std::clamp(2.0f * t, 0.0f, 1.0f)});
    if (WorldProgressBar* bar = ProgressBar.Get())
        bar->SetProgress(t);
}

void PlantWithFruitsMachine::Play(std::optional<float> completedProgress, std::optional<float> duration)
{
    SceneObject* plant = Plant.Get();
    WorldProgressBar* bar = ProgressBar.Get();
    if (!plant || !bar || !completedProgress || !duration)
        return;
    _tween.Kill();
    bar->Object().SetActive(true);
    auto& tweens = Engine().Tweens();
    Weak<WorldProgressBar> held = bar;
    auto sequence = tweens.Sequence();
    // A single tween is enough, as Grow derives the plant, the fruits and the bar from one value.
    sequence
        .Append(tweens.Float(*completedProgress, 1.0f, *duration, [this](float t) { Grow(t); }).SetEase(Ease::Linear))
        .AppendCallback([held] {
            if (WorldProgressBar* b = held.Get())
                b->Object().SetActive(false);
        })
        .Append(tweens.PunchScale(*plant, RipePunch, RipeSeconds, 10, 1.0f));
    // The tween calls Grow through a captured this, so the sequence must not outlive the machine,
    // which is set as its owner.
    sequence.SetOwner(*this);
    _tween = sequence;
}

} // namespace brindle

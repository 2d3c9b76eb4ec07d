/*
 * Moves a car along its path, runs its exhaust and picks its body model. BuildCarView creates the
 * objects and fills the view's references. Link then shares the anchors with the entity and
 * subscribes to pose and path events, and OnDestroyed takes the subscriptions back.
 */
#include "simulation/cars/views/CarView.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "generated/Contexts.h"
#include "model/config/ICarConfig.h"
#include "model/paths/EvalPoint.h"
#include "model/views/ModelLibrary.h"

#include <cstdint>
#include <stdexcept>

namespace brindle
{

void CarView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    if (OrderParents.size() < 4)
        throw std::logic_error("A car's view needs four order anchors");
    entity.ReplaceOrderParents(OrderParents);
    entity.AddEvalPointListener(Weak<IEvalPointListener>(this));
    entity.AddPathCompleteListener(Weak<IPathCompleteListener>(this));
}

void CarView::OnEvalPoint(GameEntity&, const EvalPoint& pose)
{
    // The turn goes to Visual and the move to the root object, so the order anchors, which hang
    // from the root, travel with the car but do not swing round with it.
    if (SceneObject* visual = Visual.Get())
        visual->SetRotation(pose.Rotation);
    Object().SetPosition(pose.Position);
    // Poses keep arriving while the car drives, so the exhaust is started only when it is not
    // already playing.
    if (ParticleSystem* exhaust = Exhaust.Get(); exhaust && !exhaust->IsPlaying())
        exhaust->Play();
}

void CarView::OnPathComplete(GameEntity& entity)
{
    if (ParticleSystem* exhaust = Exhaust.Get(); exhaust && entity.isRepeatPath())
        exhaust->Stop();
}

void CarView::OnPoolEnter()
{
    if (ParticleSystem* exhaust = Exhaust.Get())
        exhaust->Stop(true);
    EntityViewOld::OnPoolEnter();
}

void CarView::OnPoolExit()
{
    EntityViewOld::OnPoolExit();
    if (ParticleSystem* exhaust = Exhaust.Get())
        exhaust->Play();
}

void CarView::OnDestroyed(GameEntity& entity)
{
    // Only the linked entity's end counts; its listeners come off before the base class does its
    // part.
    if (_linkedEntity.Get() != &entity)
        return;
    if (entity.IsEnabled())
    {
        entity.RemoveEvalPointListener(*this);
        entity.RemovePathCompleteListener(*this);
    }
    EntityViewOld::OnDestroyed(entity);
}

void CarVisual::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    SceneObject* holder = CarMeshHolder.Get();
    GameContext& game = contexts.game;
    if (!holder || !game.hasCarConfig() || game.carConfig().Value->CarMeshes().empty())
        return;
    const auto& meshes = game.carConfig().Value->CarMeshes();
    const int id = entity.hasId() ? int(std::int32_t(entity.id().Value)) : 0;
    // In C++ % keeps the sign, hence the second step: with 3 meshes, id 4 gives 1, while id -1
    // gives -1 and then 2.
    const int pick = int(((id % int(meshes.size())) + int(meshes.size())) % int(meshes.size()));
    // A car from the pool keeps its body when the next car drives the same model.
    if (pick == _shown && _placed)
        return;
    // The old body goes first, so that the holder does not end up with two.
    if (SceneObject* old = _placed.Get())
        old->Destroy();
    _placed = ModelLibrary::Of(Engine()).Place(*holder, meshes[std::size_t(pick)].Path);
    _shown = pick;
}

void BuildCarView(SceneObject& root)
{
    auto& view = root.Add<CarView>();
    SceneObject& visual = root.CreateChild("Visual");
    view.Visual = visual;
    SceneObject& body = visual.CreateChild("Body");
    body.Add<CarVisual>().CarMeshHolder = body;
    // Over the roof, two a side; the bubbles on the left point the other way.
    for (const Vector3 at : {Vector3{-0.55f, 0.35f, -0.4f}, Vector3{0.55f, 0.35f, -0.4f},
                             Vector3{-0.55f, -0.35f, -0.4f}, Vector3{0.55f, -0.35f, -0.4f}})
    {
        SceneObject& anchor = root.CreateChild("OrderParent");
        anchor.SetLocalPosition(at);
        view.OrderParents.emplace_back(&anchor);
    }
    // Hangs from Visual, so unlike the anchors it turns with the car.
    SceneObject& tail = visual.CreateChild("Exhaust");
    tail.SetLocalPosition({0.25f, -0.8f, -0.15f});
    auto& exhaust = tail.Add<ParticleSystem>();
    exhaust.Rate = 8;
    exhaust.Lifetime = {0.4f, 0.7f};
    exhaust.Speed = {0.3f, 0.6f};
    exhaust.StartSize = {0.08f, 0.14f};
    exhaust.StartColor = Color::Hex(0xD8D2E2);
    exhaust.StartColorB = Color::Hex(0xF6F1FA);
    exhaust.Gravity = {0.0f, 0.0f, -0.5f};
    view.Exhaust = exhaust;
}

} // namespace brindle

#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <memory>

namespace brindle
{

class Material;
class MeshRenderer;
class ParticleSystem;
class SceneObject;

// The bubble over a waiting customer (or beside a car's window) that shows the dish wanted and how many are still to
// come. When the order is complete it shrinks away and then destroys the order.
class OrderView final : public EntityViewOld,
                        public IItemsListener,
                        public IPositionListener,
                        public ICompleteListener,
                        public IParentListener,
                        public IParentRemovedListener
{
public:
    Weak<MeshRenderer> IconRenderer;
    Weak<SceneObject> Bubble;
    // One pip per dish still to be handed over, up to three.
    Weak<SceneObject> Pips[3];

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnItems(GameEntity& entity, const std::vector<GameEntityRef>& items) override;
    void OnPosition(GameEntity& entity, const Vector2& value) override;
    void OnComplete(GameEntity& entity) override;
    void OnParent(GameEntity& entity, const Weak<SceneObject>& parent) override;
    void OnParentRemoved(GameEntity& entity) override;

private:
    void ShowCount(std::size_t count);

    Tween _scale;
    bool _spawning = false;
};

// A dish: it pops up in the worker's hands, slides onto whatever holds it (hands, a counter, a car's window) and is
// gone when it is handed over.
class ItemView final : public EntityViewOld,
                       public IParentListener,
                       public IParentRemovedListener,
                       public IGridPositionListener,
                       public IHiddenListener,
                       public IHiddenRemovedListener
{
public:
    Weak<MeshRenderer> Renderer;
    std::shared_ptr<Material> PerfectMaterial, RegularMaterial;
    // The plate, which carries the dish's own model in place of the golden stack when the dish has one.
    Weak<SceneObject> Plate;
    // Shows the dish's sparkle while it is a perfect one.
    Weak<SceneObject> PerfectGlow;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnParent(GameEntity& entity, const Weak<SceneObject>& parent) override;
    void OnParentRemoved(GameEntity& entity) override;
    void OnGridPosition(GameEntity& entity, const Vector2Int& value) override;
    void OnHidden(GameEntity&) override { Object().SetActive(false); }
    void OnHiddenRemoved(GameEntity&) override { Object().SetActive(true); }

private:
    void PopIn();
    void ShowDish(GameEntity& entity);

    Sequence _pop;
    Weak<SceneObject> _dish;
};

// The puff and the flash that greet a dish made at once, anywhere in the restaurant.
class InstantItemParticlesView final : public EntityViewOld, public IAnyInstantSpawnListener
{
public:
    Weak<ParticleSystem> LabelParticles, DustParticles;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyInstantSpawn(GameEntity& entity) override;
};

// The coin that springs up from a perfect dish.
class PerfectItemParticlesView final : public EntityViewOld, public IAnyPerfectSpawnListener
{
public:
    Weak<ParticleSystem> CoinParticles;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyPerfectSpawn(GameEntity& entity) override;
};

// Where the effects show above a tile: up the camera's line of sight, so that they stand clear of what is there.
Vector3 EffectOffset();

void BuildOrderView(Engine& engine, SceneObject& root);
void BuildItemView(Engine& engine, SceneObject& root);
void BuildInstantItemParticles(SceneObject& root);
void BuildPerfectItemParticles(SceneObject& root);

} // namespace brindle

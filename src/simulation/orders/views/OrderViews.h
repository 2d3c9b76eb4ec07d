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
class Text;

// The bubble over a waiting customer (or beside a car's window) that shows the dish wanted and, written beside it, how
// many are still to come. When the order is complete it shrinks away and then destroys the order.
class OrderView final : public EntityViewOld,
                        public IItemsListener,
                        public IPositionListener,
                        public ICompleteListener,
                        public IParentListener,
                        public IParentRemovedListener
{
public:
    Weak<MeshRenderer> IconRenderer;
    // The golden stack shown on the bubble for a dish that has no picture.
    Weak<SceneObject> Stack;
    Weak<SceneObject> Bubble;
    // The number of dishes still to be handed over, at the interface's size; it pops and shrinks with the bubble.
    Weak<Text> Label;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnItems(GameEntity& entity, const std::vector<GameEntityRef>& items) override;
    void OnPosition(GameEntity& entity, const Vector2& value) override;
    void OnComplete(GameEntity& entity) override;
    void OnParent(GameEntity& entity, const Weak<SceneObject>& parent) override;
    void OnParentRemoved(GameEntity& entity) override;

private:
    void OnUpdate() override;
    void ShowCount(std::size_t count);

    Tween _scale;
    bool _spawning = false;
    // -1 on the anchors left of a car's middle, where the bubble points the other way.
    float _side = 1.0f;
};

// A dish with what it will sell for written over it: it pops up in the worker's hands, slides onto whatever holds it
// (hands, a counter, a car's window) while its price fades in, and is gone when it is handed over.
class ItemView final : public EntityViewOld,
                       public IPriceListener,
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
    // The price, white, or in the cash colour for a perfect dish.
    Weak<Text> ValueLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnPrice(GameEntity& entity, double value) override;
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

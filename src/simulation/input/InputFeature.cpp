/*
 * Turns a tap on the floor into a mark on one entity, and lets a wrapped gift use that mark up. At
 * start the device is set to a single pointer and an entity is created for the input view. After
 * that, an added PointerClick is measured against the clickable entities and the nearest within
 * reach gets the Click flag. ClickGiftSystem waits for that flag on gifts. The two systems sit in
 * separate features and are joined by nothing but the flag.
 */
#include "simulation/input/InputFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{

namespace
{

class DisableMultiTouchSystem final : public ecs::IInitializeSystem
{
public:
    explicit DisableMultiTouchSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override { EngineOf(_contexts).Device().Multitouch = false; }

private:
    Contexts& _contexts;
};

// The receiver of the floor's pointer events; it lives as long as the game, not a restaurant.
class CreateInputViewSystem final : public ecs::IInitializeSystem
{
public:
    explicit CreateInputViewSystem(Contexts& contexts) : _game(contexts.game) {}
    void Initialize() override { _game.CreateEntity().AddAsset("InputView"); }

private:
    GameContext& _game;
};

// Marks the clickable thing nearest the tap: a gift within a squared distance of 2, else anything within 1.2. Ties
// go to the one made first.
class ClickableSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ClickableSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::PointerClick().Added()),
          _gifts(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Clickable(), GameMatcher::Gift())
                                            .AndAnyOf(GameMatcher::GridPosition(), GameMatcher::Position()))),
          _all(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Clickable())
                                          .AndAnyOf(GameMatcher::GridPosition(), GameMatcher::Position())))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasPointerClick(); }

    void Execute(GameEntity& click) override
    {
        const Vector2 at = click.pointerClick().Value;
        // Gifts are searched first and on their own, so a gift at a squared distance of 1.8 beats
        // another clickable at 0.1. The reaches are squared too: 2.0 is about 1.41 units on the
        // floor, 1.2 about 1.10.
        GameEntity* picked = Nearest(_gifts, at, 2.0f);
        if (!picked)
            picked = Nearest(_all, at, 1.2f);
        if (picked)
            picked->isClick(true);
    }

    GameEntity* Nearest(ecs::Group<GameEntity>& group, Vector2 at, float reach)
    {
        GameEntity* best = nullptr;
        // The reach is the distance to beat, and the comparison is strict: an entity exactly at
        // the reach is not picked, and null comes back when nothing is closer.
        float bestDistance = reach;
        for (GameEntity* e : group.GetEntities(_buffer))
        {
            // Both groups require one of the two positions, so an entity without a grid position
            // has the free one. With both, the grid position counts.
            const Vector2 p = e->hasGridPosition()
                                  ? Vector2{float(e->gridPosition().Value.x), float(e->gridPosition().Value.y)}
                                  : e->position().Value;
            const float dx = p.x - at.x;
            const float dy = p.y - at.y;
            const float distance = dx * dx + dy * dy;
            if (distance < bestDistance)
            {
                best = e;
                bestDistance = distance;
            }
        }
        return best;
    }

    ecs::Group<GameEntity>& _gifts;
    ecs::Group<GameEntity>& _all;
    std::vector<GameEntity*> _buffer;
};

class ClickGiftSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit ClickGiftSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::Click().Added()), _audio(contexts.audio)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isClick() && e.isGift(); }

    void Execute(std::span<GameEntity* const> gifts) override
    {
        // One haptic pulse serves the whole batch, however many gifts are in it.
        _audio.CreateEntity().AddHapticFeedback(HapticFeedback::MediumImpact);
        for (GameEntity* gift : gifts)
        {
            // Dropping the Gift flag is what GiftView listens for to play the opening. Click is
            // cleared with it, so code that checks the flag afterwards no longer sees a tap on
            // this entity.
            gift->isGift(false);
            gift->isClick(false);
        }
    }

    AudioContext& _audio;
};

} // namespace

InputFeature::InputFeature(Contexts& contexts) : Feature("InputFeature")
{
    Add<DisableMultiTouchSystem>(contexts);
    Add<CreateInputViewSystem>(contexts);
    Add<ClickableSystem>(contexts);
}

GiftBoxFeature::GiftBoxFeature(Contexts& contexts) : Feature("GiftBoxFeature")
{
    Add<ClickGiftSystem>(contexts);
}

} // namespace brindle

#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

namespace brindle
{

class SceneObject;
class Text;

// A pile of tips left at a table, waiting for a tap, with what it holds written over it. It grows a coin for every
// doubling of what it holds, up to a small tower.
class TipView final : public EntityViewOld, public ITipListener, public IPositionListener
{
public:
    static constexpr int MaxCoins = 4;
    // The coins from the bottom up; the first always shows.
    Weak<SceneObject> Coins[MaxCoins];
    Weak<Text> TipLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnTip(GameEntity& entity, double value) override;
    void OnPosition(GameEntity& entity, const Vector2& value) override;

private:
    // The first tip of the pile, the measure of how much it has grown.
    double _first = 0.0;
};

// The top coin bobs twice and turns once every two seconds, so that the pile catches the eye.
class TipCoinView final : public Behaviour
{
private:
    void OnCreated() override;
    void OnUpdate() override;

    float _restZ = 0.0f;
};

void BuildTipView(Engine& engine, SceneObject& root);

} // namespace brindle

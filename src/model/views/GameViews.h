#pragma once

#include "engine/Engine.h"
#include "engine/scene/Template.h"

namespace brindle
{

class Contexts;
class GameEntity;
class SceneObject;

// Gives Game entities their views, made from templates and linked to the entity until it goes. The view layer
// installs it on the engine as an IGameViews; the game's systems reach it through GameEntityExtensions.
class IGameViews : public IEngineService
{
public:
    // From the template's pool when the entity is pooled; placed in the world under the parent, or at the top.
    virtual SceneObject& AddViewFromTemplate(GameEntity& entity, const Template& view, SceneObject* parent,
                                             Vector3 position, Quaternion rotation) = 0;
};

namespace GameEntityExtensions
{
// The entity's new view, or null when the engine that the contexts run in shows no views, as in a headless test of
// the game's rules.
SceneObject* AddViewFromTemplate(const Contexts& contexts, GameEntity& entity, const Template& view,
                                 SceneObject* parent = nullptr, Vector3 position = {},
                                 Quaternion rotation = NoRotation);
} // namespace GameEntityExtensions

} // namespace brindle

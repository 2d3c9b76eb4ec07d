#pragma once

#include "engine/math/Vectors.h"
#include "engine/scene/Template.h"
#include "model/views/GameViews.h"

#include <string>

namespace brindle
{

class Contexts;
class Engine;
class GameEntity;
class SceneObject;
class UiEntity;

// Gives entities their views. A template named only by its load name is a path: the entity gets ViewTemplateId, and a
// Pooled entity takes a free object from the template's pool, to which the object goes back when the entity goes. A
// template handed over with its function is a template object: copied, never pooled, no ViewTemplateId.
//
// The application installs it on the engine; GameEntityExtensions::AddViewFromTemplate finds it there.
class EntityViews final : public IGameViews
{
public:
    // Installs the views on the engine unless it has them.
    static void Install(Engine& engine);

    // From the pool: the parent keeps the object's local pose, then position and rotation are set as local values.
    // A new copy: position and rotation are world values. Without a parent both agree.
    SceneObject& AddViewFromTemplate(GameEntity& entity, const Template& view, SceneObject* parent, Vector3 position,
                                     Quaternion rotation) override;
};

namespace GameEntityExtensions
{
// A free object of the template's pool under the parent, at a local position and rotation, active.
SceneObject& GetObjectFromPool(Contexts& contexts, const std::string& path, Vector3 position = {},
                               Quaternion rotation = NoRotation, SceneObject* parent = nullptr);
// A new copy at a world position and rotation under the parent.
SceneObject& InstantiateTemplate(Contexts& contexts, const Template& view, Vector3 position = {},
                                 Quaternion rotation = NoRotation, SceneObject* parent = nullptr);
} // namespace GameEntityExtensions

namespace UiEntityExtensions
{
// The entity's view under the parent, or under the safe area's container when the parent is null. A view keeps the
// local placement its template gave it; one from the pool keeps the placement it had there.
SceneObject& AddViewFromTemplate(Contexts& contexts, UiEntity& entity, const Template& view,
                                 SceneObject* parent = nullptr);
// A free object of the template's pool under the parent, keeping its local placement, active.
SceneObject& GetObjectFromPool(Contexts& contexts, const std::string& path, SceneObject* parent = nullptr);
// A new copy under the parent, keeping the template's local placement.
SceneObject& InstantiateTemplate(Contexts& contexts, const Template& view, SceneObject* parent = nullptr);
// A new Ui entity with the rate-us panel under the safe area.
UiEntity& CreateRateUsPanel(Contexts& contexts);
} // namespace UiEntityExtensions

} // namespace brindle

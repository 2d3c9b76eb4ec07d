/*
 * Registers two indices that find one entity by key, a view by template id and a stat-tree node by
 * stat id, and looks entities up in them. Each index follows a group that requires the key
 * component and a second one, so an entity is found only while it has both. The registering
 * methods must run before the matching getter, which fetches the index under the same name.
 */
#include "model/UniqueIndices.h"

#include "ecs/EntityIndex.h"

namespace brindle
{
namespace
{

using UniqueViewIndex = ecs::PrimaryEntityIndex<UiEntity, std::string>;
using StatNodeIndex = ecs::PrimaryEntityIndex<GameEntity, StatId, Hash<StatId>>;

} // namespace

// These two indices watch two components each. When the entity leaves because the other one went, the key is still
// read from the entity, whose key component is still there.
void Contexts::UniqueViewInitializeEntityIndex()
{
    std::string name(UniqueViewsByTemplateId);
    ui.AddEntityIndex(name,
                      std::make_unique<UniqueViewIndex>(
                          name, ui.GetGroup(UiMatcher::AllOf(UiMatcher::UniqueView(), UiMatcher::ViewTemplateId())),
                          [](const UiEntity& e, const ecs::IComponent* changed) {
                              // When the key component itself changed, its value is read from
                              // changed, since after a removal the entity no longer holds it. For
                              // another component the cast gives null.
                              const auto* key = dynamic_cast<const ViewTemplateIdComponent*>(changed);
                              return key ? key->Value : e.viewTemplateId().Value;
                          }));
}

void Contexts::UniqueStatNodesEntityIndex()
{
    std::string name(UniqueStatNodesByStatId);
    game.AddEntityIndex(name,
                        std::make_unique<StatNodeIndex>(
                            name, game.GetGroup(GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::StatNode())),
                            [](const GameEntity& e, const ecs::IComponent* changed) {
                                const auto* key = dynamic_cast<const StatIdComponent*>(changed);
                                return key ? key->Value : e.statId().Value;
                            }));
}

UiEntity* UiContextExtensions::GetUniqueView(UiContext& context, const std::string& templateId)
{
    // The cast is unchecked, so the alias must be the type registered under this name.
    return static_cast<UniqueViewIndex&>(context.GetEntityIndex(Contexts::UniqueViewsByTemplateId)).Get(templateId);
}

GameEntity* GameContextExtensions::GetUniqueStatNode(GameContext& context, const StatId& statId)
{
    return static_cast<StatNodeIndex&>(context.GetEntityIndex(Contexts::UniqueStatNodesByStatId)).Get(statId);
}

} // namespace brindle

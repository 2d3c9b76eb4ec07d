#include "framework/views/EntityViewCreationService.h"

#include "generated/Contexts.h"

namespace brindle
{

GameEntity& EntityViewCreationService::CreateMainCanvasViewOld(Contexts& contexts, GameEntity& entity,
                                                               const std::string& asset)
{
    entity.AddParent(contexts.ui.safeAreaParent().Value);
    entity.AddAsset(asset);
    return entity;
}

GameEntity& EntityViewCreationService::CreateMainCanvasViewOld(Contexts& contexts, const std::string& asset)
{
    return CreateMainCanvasViewOld(contexts, contexts.game.CreateEntity(), asset);
}

} // namespace brindle

#pragma once

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "liveops/shop/ShopViews.h"

#include <string>
#include <vector>

namespace brindle
{

namespace ShopExtensions
{
// The sections of the shop's screen, once its view has loaded; null before.
ShopUiView* GetShopUiView(GameEntity& shopUi);
} // namespace ShopExtensions

// Once the shop's screen has loaded, gives every entity of one family its entry in one section: the view creation
// makes the entries later in the same frame.
class ShopSectionFillSystem : public ecs::ReactiveSystem<GameEntity>
{
public:
    using Section = Weak<SceneObject> ShopUiView::*;

    ShopSectionFillSystem(Contexts& contexts, ecs::Matcher family, std::string asset, Section section)
        : ReactiveSystem(contexts.game, GameMatcher::EntityViewOld().Added()),
          _family(contexts.game.GetGroup(std::move(family))),
          _asset(std::move(asset)),
          _section(section)
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isShopUi() && e.hasEntityViewOld(); }

    void Execute(GameEntity& e) override
    {
        ShopUiView* view = ShopExtensions::GetShopUiView(e);
        if (!view)
            return;
        const Weak<SceneObject>& parent = view->*_section;
        for (GameEntity* entry : _family.GetEntities(_buffer))
        {
            entry->ReplaceParent(parent);
            entry->ReplaceAsset(_asset);
        }
    }

    ecs::Group<GameEntity>& _family;
    std::string _asset;
    Section _section;
    std::vector<GameEntity*> _buffer;
};

} // namespace brindle

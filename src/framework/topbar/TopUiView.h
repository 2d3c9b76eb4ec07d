#pragma once

#include "ecs/Group.h"
#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <string_view>

namespace brindle
{

class Contexts;
class ViewButton;

// The bar over every entered restaurant. It owns the game's one shared close button, which closes the panel opened
// last when that panel hands its closing to the bar (UseExternalCloseButton), and lies above that panel.
class TopUiViewOld final : public EntityViewOld,
                           public IGameAnyOpenListener,
                           public IGameAnyOpenRemovedListener,
                           public IUiAnyOpenListener,
                           public IUiAnyOpenRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "TopUiView";

    Weak<ViewButton> CloseButton;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnAnyOpen(GameEntity& entity) override { OnOpen(entity); }
    void OnAnyOpenRemoved(GameEntity&) override { OnClose(); }
    void OnAnyOpen(UiEntity& entity) override { OnOpen(entity); }
    void OnAnyOpenRemoved(UiEntity&) override { OnClose(); }

    void Close();
    // The panel the close button acts on, or null.
    IPanelEntity* OpenPanel() const;

private:
    void OnOpen(IPanelEntity& entity);
    void OnClose();
    void Track(IPanelEntity* entity);
    void ShowButtonFor(const IPanelEntity* entity);

    ecs::Retained<GameEntity> _openGame;
    ecs::Retained<UiEntity> _openUi;
    ecs::Retained<UiEntity> _uiListener;
    ecs::Group<GameEntity>* _gameOpenGroup = nullptr;
    ecs::Group<UiEntity>* _uiOpenGroup = nullptr;
};

// Hidden while any Game panel is open: the parts of the bar that would lie over a panel.
class HideOnGameAnyOpenView final : public EntityChildView,
                                    public IGameAnyOpenListener,
                                    public IGameAnyOpenRemovedListener
{
public:
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnAnyOpen(GameEntity&) override { Apply(); }
    void OnAnyOpenRemoved(GameEntity&) override { Apply(); }

private:
    void Apply();

    ecs::Group<GameEntity>* _openGroup = nullptr;
};

// Hidden while more Ui panels are open than NumberOfOpenPanels. Its owner calls Init and Dispose.
class HideOnOpenUiView final : public Behaviour, public IUiAnyOpenListener, public IUiAnyOpenRemovedListener
{
public:
    int NumberOfOpenPanels = 0;

    void Init(Contexts& contexts);
    void Dispose();
    void OnAnyOpen(UiEntity&) override { Apply(); }
    void OnAnyOpenRemoved(UiEntity&) override { Apply(); }

private:
    void Apply();

    ecs::Retained<UiEntity> _uiEntity;
    ecs::Group<UiEntity>* _openGroup = nullptr;
};

} // namespace brindle

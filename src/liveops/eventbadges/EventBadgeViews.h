#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Template.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <memory>
#include <string_view>
#include <vector>

namespace brindle
{

class Engine;
class Sprite;
class Text;
class UiImage;
class ViewButton;

// One event of the badge overview: its icon, its name and the badge won there, or an empty badge.
class BadgeElement final : public Behaviour
{
public:
    Weak<UiImage> EventIcon;
    Weak<UiImage> Badge;
    std::shared_ptr<Sprite> EmptyIcon;
    // The empty badge of the event that is running now.
    std::shared_ptr<Sprite> EmptyIconActive;
    Weak<Text> EventName;
    Weak<Text> BadgeName;

    void Setup(const std::shared_ptr<Sprite>& eventIcon, const std::shared_ptr<Sprite>& tierIcon,
               const std::string& badgeText);
    void SetEmpty(bool active);
    void Hide();
};

// Every event taken part in, oldest first, from the first one that won a badge.
class BadgeOverview final : public UiEntityView, public IUiOpenListener
{
public:
    static constexpr std::string_view TemplateName = "BadgeOverviewPanel";
    // The list's height in reference units, with badges and without.
    static constexpr float ListHeight = 900.0f;
    static constexpr float EmptyListHeight = 340.0f;

    void OnOpen(UiEntity& entity) override;
    const std::vector<Weak<BadgeElement>>& Rows() const { return _rows; }

    Weak<SceneObject> _badgeParent;
    Template _badgeTemplate;
    // Shown in the list while it has no badge to show.
    Weak<Text> EmptyNote;
    Weak<UiImage> EmptyBadgeIcon;

protected:
    void Setup() override;

private:
    void Fill();
    void ShowEmpty(bool empty);
    std::vector<Weak<BadgeElement>> _rows;
};

// The popup over the event panel that tells of a Bronze or Silver badge just won.
class EventBadgeRewardView final : public EntityChildView, public IGameOpenListener
{
public:
    Weak<SceneObject> Popup;
    Weak<Text> RewardText;
    Weak<ViewButton> OkayButton;
    Weak<UiImage> BadgeIcon;
    Weak<UiImage> EventIcon;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnOpen(GameEntity&) override { UpdateView(); }
    void UpdateView();
    // Closes the popup and the panel under it.
    void Okay();
};

// Opens the badge overview.
class OpenBadgeView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    void Setup(Contexts& contexts, GameEntity& entity) override;
};

namespace EventBadgeViews
{
void RegisterTemplates(Engine& engine);
// The badge popup, built over the panel whose root is given.
EventBadgeRewardView& BuildRewardPopup(SceneObject& root);
} // namespace EventBadgeViews

} // namespace brindle

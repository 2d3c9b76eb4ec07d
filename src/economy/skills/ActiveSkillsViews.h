#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityView.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"

#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace brindle
{

class Contexts;
class Engine;
class SceneObject;
class Sprite;
class ViewButton;
class Text;
class UiImage;

// The skills popup: one entry for each skill of the restaurant, made on its first opening. The entries' entities
// belong to the restaurant, as the popup's does, so that leaving takes them all.
class ActiveSkillsPopupView final : public UiEntityView, public IUiOpenListener, public IUiOpenRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "ActiveSkillsView";

    Weak<SceneObject> EntryParent;
    Weak<ViewButton> CloseButton;

    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;

protected:
    void Setup() override;

private:
    std::set<ActiveSkillType> _entries;
};

// One skill in the popup: what it does to the chosen dish, and the button that asks for a dish or starts it.
class ItemSkillEntry final : public UiEntityView,
                             public IIndexListener,
                             public IIndexRemovedListener,
                             public IDisabledListener,
                             public IDisabledRemovedListener,
                             public IApplyListener,
                             public IApplyRemovedListener,
                             public IMultiplierListener,
                             public IRemainingSecondsListener
{
public:
    static constexpr std::string_view TemplateName = "ItemSkillView";

    Weak<Text> Title;
    Weak<Text> Description;
    // How long a run lasts, what is left of it, or how long until the skill is ready again.
    Weak<Text> TimeLabel;
    Weak<ViewButton> Button;
    Weak<Text> ButtonLabel;
    // The round button that asks for a dish, and the chosen dish's picture on it.
    Weak<ViewButton> SelectButton;
    Weak<UiImage> SelectSymbol;
    Weak<UiImage> SkillTargetIcon;

    void OnIndex(GameEntity& entity, int value) override;
    void OnIndexRemoved(GameEntity& entity) override;
    void OnDisabled(GameEntity& entity) override;
    void OnDisabledRemoved(GameEntity& entity) override;
    void OnApply(GameEntity& entity) override;
    void OnApplyRemoved(GameEntity& entity) override;
    void OnMultiplier(GameEntity& entity, double value) override;
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    GameEntity* Skill() const;
    void Fill();
    void OnButtonPressed();

    ecs::Retained<GameEntity> _skill;
};

// Lists the restaurant's dishes; choosing one that its station can make aims the assigned skill at it.
class SkillSelectorView final : public UiEntityView, public IUiOpenListener, public IUiOpenRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "SkillSelectorView";

    Weak<SceneObject> ItemParent;
    // The header's cross: the way out when no dish can be picked yet.
    Weak<ViewButton> CloseButton;

    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;

protected:
    void Setup() override;

private:
    void OnSelected(int dish);

    std::map<int, Weak<ViewButton>> _skillEntryViews;
};

namespace ActiveSkillsPopupExtensions
{
// Opens the skills popup of the live restaurant.
void OpenSkillMenu(Contexts& contexts);
// Opens the dish selector for the skill.
void OpenSkillSelector(Contexts& contexts, GameEntity& skill);
// The chosen dish's picture, or the first skill's effect while no dish is chosen (or the dish has none).
std::shared_ptr<Sprite> GetActiveSkillIcon(Contexts& contexts, Engine& engine, const GameEntity& skill);
} // namespace ActiveSkillsPopupExtensions

void BuildActiveSkillsView(SceneObject& root);
void BuildItemSkillView(SceneObject& root);
void BuildSkillSelectorView(SceneObject& root);

} // namespace brindle

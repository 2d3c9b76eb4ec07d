#pragma once

#include "ecs/Group.h"
#include "ecs/Retained.h"
#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/GameListeners.h"

#include <map>

namespace brindle
{

class Contexts;
class SceneObject;
class SimpleButton;
class Text;
class TutorialView;
class UiImage;

// One skill's place in the bar: its effect, a ring that fills over its run and again over its cool-down, and the
// time left. Hidden while the skill is locked; a pointer shows on it while its lesson runs.
class ActiveSkillSlotView final : public Behaviour,
                                  public IApplyListener,
                                  public IApplyRemovedListener,
                                  public IDisabledListener,
                                  public IDisabledRemovedListener,
                                  public ILockedListener,
                                  public ILockedRemovedListener,
                                  public IRemainingSecondsListener,
                                  public IIndexListener,
                                  public IIndexRemovedListener
{
public:
    Weak<UiImage> Icon;
    Weak<UiImage> ProgressBar;
    Weak<UiImage> SkillIcon;
    Weak<Text> Label;
    // Shown while the skill runs or cools down.
    Weak<SceneObject> SkillParent;
    Weak<brindle::TutorialView> TutorialView;

    void Setup(Contexts& contexts, GameEntity& skill);
    void Cleanup();

    void OnApply(GameEntity&) override { Redraw(); }
    void OnApplyRemoved(GameEntity&) override { Redraw(); }
    void OnDisabled(GameEntity&) override { Redraw(); }
    void OnDisabledRemoved(GameEntity&) override { Redraw(); }
    void OnLocked(GameEntity&) override { ApplyLock(); }
    void OnLockedRemoved(GameEntity&) override { ApplyLock(); }
    void OnRemainingSeconds(GameEntity& entity, std::int64_t value) override;
    void OnIndex(GameEntity&, int) override { Redraw(); }
    void OnIndexRemoved(GameEntity&) override { Redraw(); }

private:
    void Redraw();
    void ApplyLock();

    Contexts* _contexts = nullptr;
    ecs::Retained<GameEntity> _skill;
};

// The skills bar of the restaurant's screen: a slot for each skill, shown while at least one is unlocked; a tap on
// it opens the skills popup.
class ActiveSkillsSlotsView final : public EntityChildView,
                                    public IAnyActiveSkillListener,
                                    public ILockedListener,
                                    public ILockedRemovedListener
{
public:
    Weak<SceneObject> SlotParent;
    Weak<SimpleButton> Button;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;

    void OnAnyActiveSkill(GameEntity& skill, const ActiveSkillType& type) override;
    void OnLocked(GameEntity&) override { Update(); }
    void OnLockedRemoved(GameEntity&) override { Update(); }

private:
    void AddSlot(GameEntity& skill, ActiveSkillType type);
    void Update();

    std::map<ActiveSkillType, Weak<ActiveSkillSlotView>> _slots;
    std::vector<ecs::Retained<GameEntity>> _skills;
    ecs::Group<GameEntity>* _unlockedSkills = nullptr;
};

// The bar, built into the parent; hidden until a skill is unlocked.
ActiveSkillsSlotsView& BuildActiveSkillsBar(SceneObject& parent);

} // namespace brindle

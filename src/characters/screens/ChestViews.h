#pragma once

#include "engine/core/Weak.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Template.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"
#include "framework/views/EntityView.h"
#include "framework/views/EntityViewOld.h"
#include "framework/views/Pool.h"
#include "generated/GameListeners.h"
#include "generated/UiListeners.h"
#include "model/ComponentTypes.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace brindle
{

class CanvasGroup;
class RectTransform;
class Text;
class TutorialView;
class UiImage;
class ViewButton;
struct EquipmentChestData;

// One step of the chest's animation: built paused, and put into its final state when it is cut short.
struct SkippableSequence
{
    brindle::Sequence Sequence;
    std::function<void()> SetToEndState;
    // A tap ends it and starts the next.
    bool IsSkippable = false;
    // Not skippable: starts the next by itself when it completes.
    bool IsAutoplay = false;
};

// The chest itself: where it falls from and lands, its shadow, its open and closed pictures and the count of cards
// still inside.
class EquipmentChestAnimationView final : public Behaviour
{
public:
    Weak<CanvasGroup> ChestFadeGroup;
    Weak<RectTransform> ChestStartPosition;
    Weak<RectTransform> ChestEndPosition;
    Weak<SceneObject> ChestShadow;
    Weak<Text> CountLabel;
    Weak<SceneObject> CountParent;
    Weak<SceneObject> Shine;
    Weak<RectTransform> ChestParent;
    Weak<UiImage> ChestOpenImage;
    Weak<UiImage> ChestClosedImage;
    Weak<SceneObject> TapToOpenLabel;

    // The drop, with the chest made ready above the screen.
    std::vector<SkippableSequence> CreateAnimation(int count, const EquipmentChestData& chest, Contexts& contexts);
    void SetOpen(bool isOpen, bool hasCards);
    // The chest bouncing open as one card comes out; count includes that card.
    brindle::Sequence OpenSequence(int count);
    // Landed and open.
    void Skip();
    // Landed, open and emptied.
    void SetToEndState();

private:
    Vector2 EndPosition() const;
    void Sound(const std::function<const AssetRef<AudioClip>&(const IAudioConfig&)>& clip);

    Contexts* _contexts = nullptr;
};

// The picture of one card: its rarity's colour, the item's picture, name and rarity.
class EquipmentCardVisual final : public Behaviour
{
public:
    std::vector<Weak<UiImage>> RarityImages;
    Weak<Text> RarityText;
    Weak<UiImage> Icon;
    Weak<Text> NameText;

    void SetColor(Color color);
};

// One card flying out of the chest; cards are pooled and reused by later chests.
class EquipmentCardAnimationView final : public Behaviour, public IPoolable
{
public:
    Weak<EquipmentCardVisual> Visual;
    Weak<CanvasGroup> FadeGroup;
    Weak<RectTransform> UiRect;
    Weak<SceneObject> PoolParent;

    void Setup(GameEntity& item, Contexts& contexts);
    void OnPoolEnter() override;
    void OnPoolExit() override;
};

// The cards of the chest shown: one step for each, then the grid they end in.
class EquipmentChestOpenCardsAnimationView final : public UiEntityView
{
public:
    Curve ScaleCurve;
    Curve ScaleXCurve;
    Weak<RectTransform> CardStart;
    Weak<RectTransform> CardRest;
    Weak<EquipmentChestAnimationView> Chest;
    Weak<SceneObject> CardGridParent;
    // What to do once every card lies in the grid; hidden until then.
    Weak<SceneObject> TapToContinueLabel;
    Template CardAnimationTemplate;

    std::vector<SkippableSequence> GetCardSequences(const std::vector<EquipmentChestContent>& contents);
    brindle::Sequence GetEndSequence();
    void SetCardToEndPos(EquipmentCardAnimationView& card);
    // Every card of the chest back into the pool, and the hint away.
    void Cleanup() override;
    void ReturnCards();
    void ShowTapToContinue(bool show);
    const std::vector<Weak<EquipmentCardAnimationView>>& ActiveCards() const { return _currentActiveCardViews; }

protected:
    void Setup() override;

private:
    // The grid's row that card index of count goes into, made when there is none.
    SceneObject& GridRow(int index, int count);

    std::optional<Pool<EquipmentCardAnimationView>> _cardAnimationPool;
    std::vector<Weak<EquipmentCardAnimationView>> _currentActiveCardViews;
    Vector2 _startPos{};
    Vector2 _stayPos{};
    Weak<SceneObject> _cardPoolParent;
};

// The chest view: drops the opened chest, lets a card fly out at every tap, lays them out, and hands the chest back
// at the last tap. Every tap of the screen while it is open is a Click on its entity.
class EquipmentOpenChestView final : public UiEntityView,
                                     public IChestRefListener,
                                     public IUiClickListener,
                                     public IUiOpenListener,
                                     public IUiOpenRemovedListener
{
public:
    static constexpr std::string_view TemplateName = "EquipmentOpenChestView";

    Weak<EquipmentChestAnimationView> ChestAnimationView;
    Weak<EquipmentChestOpenCardsAnimationView> OpenChestCardsAnimationView;

    void OnChestRef(UiEntity& entity, const GameEntityRef& value) override;
    void OnClick(UiEntity& entity) override;
    void OnOpen(UiEntity& entity) override;
    void OnOpenRemoved(UiEntity& entity) override;
    void Cleanup() override;

protected:
    void Setup() override;

private:
    void SetupAnimations(int type, const std::vector<EquipmentChestContent>& contents);
    void TryPlayNextAnimation();
    void FinishAnimations();

    std::deque<SkippableSequence> _animationQueue;
    std::optional<SkippableSequence> _currentSequence;
    // The frame in which the chest arrived: the tap that asked for it is not one that moves it on.
    std::uint64_t _arrivedFrame = 0;
};

// The bubble beside the restaurant that counts the stored chests and opens the best of them.
class EquipmentChestBubbleView final : public EntityChildView, public IStoredEquipmentChestCountListener
{
public:
    Weak<UiImage> Icon;
    Weak<Text> StoredChestCount;
    Weak<ViewButton> Button;

    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnStoredEquipmentChestCount(GameEntity& entity, int value) override;
    void OnDestroyed(GameEntity& entity) override;
    void OpenFirstChest();

private:
    void UpdateView();

    ecs::Retained<GameEntity> _countEntity;
    int _clickListener = -1;
};

// The pointer at the chest bubble while the chest tutorial runs.
class EquipmentChestTutorialView final : public EntityChildView
{
public:
    Weak<brindle::TutorialView> TutorialView;

    void Setup(Contexts& contexts, GameEntity& parent) override;
    void OnDestroyed(GameEntity& entity) override;
};

void BuildEquipmentOpenChestView(SceneObject& root);
// One card of the chest view.
void BuildEquipmentCardAnimationView(SceneObject& root);
// The chest bubble, with its tutorial pointer, for a side of the restaurant screen.
SceneObject& BuildEquipmentChestBubble(SceneObject& parent);

} // namespace brindle

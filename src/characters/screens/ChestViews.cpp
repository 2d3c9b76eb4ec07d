/*
 * Plays the opening of an equipment chest and shows the bubble that leads to it.
 * EquipmentOpenChestView takes the chest from its entity's chest reference and fills a queue with
 * the chest's drop, one step for each card and a closing grid. The steps are built in advance and
 * paused; TryPlayNextAnimation ends the current one, puts its end state in place and starts the
 * next, on a tap or on completion. A tap after the last step returns the cards to their pool and
 * removes the chest reference. The Build functions create the objects and fill in the fields that
 * the views use unchecked.
 */
#include "characters/screens/ChestViews.h"

#include "characters/chests/ChestExtensions.h"
#include "characters/screens/CharacterScreenParts.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/tutorial/TutorialIndicators.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"

#include <algorithm>

namespace brindle
{

using namespace CharacterScreenParts;

namespace
{

constexpr Vector3 One{1.0f, 1.0f, 1.0f};
// A tenth narrower and a tenth taller than normal: the chest's shape when its fall begins and at
// the top of its bounce.
constexpr Vector3 Squashed{0.9f, 1.1f, 1.0f};

void ScaleTo(Sequence& sequence, Tweens& tweens, float at, SceneObject& object, Vector3 to, float seconds, Ease ease)
{
    sequence.Insert(at, tweens.Scale(object, to, seconds).SetEase(ease));
}

void MoveTo(Sequence& sequence, Tweens& tweens, float at, RectTransform& rect, Vector2 to, float seconds, Ease ease)
{
    sequence.Insert(at, MoveAnchored(tweens, rect, to, seconds).SetEase(ease));
}

} // namespace

Vector2 EquipmentChestAnimationView::EndPosition() const
{
    return ChestEndPosition->AnchoredPosition();
}

void EquipmentChestAnimationView::Sound(const std::function<const AssetRef<AudioClip>&(const IAudioConfig&)>& clip)
{
    // The contexts are set by CreateAnimation, so a sound asked for before the first chest is
    // dropped.
    if (_contexts)
        PlaySound(*_contexts, clip);
}

// Resets the chest at once, then builds its drop as one paused sequence of 0.8 seconds: it falls
// until 0.4, bounces 100 units up until 0.6 and settles at 0.8. The reset happens here and not in
// the sequence, so the last chest's end state is gone before the first frame of the new one.
std::vector<SkippableSequence> EquipmentChestAnimationView::CreateAnimation(int count, const EquipmentChestData& chest,
                                                                            Contexts& contexts)
{
    _contexts = &contexts;
    SetOpen(false, false);
    ChestParent->SetAnchoredPosition(ChestStartPosition->AnchoredPosition());
    ChestParent->Object().SetLocalScale(Squashed);
    ChestFadeGroup->SetAlpha(0.0f);
    // Without the game's assets the pictures stay as they are, and the animation is built all the
    // same.
    if (Engine().Find<GameAssets>())
    {
        ChestOpenImage->SetSprite(ChestIcon(Engine(), chest.ChestIconOpen));
        ChestClosedImage->SetSprite(ChestIcon(Engine(), chest.ChestIcon));
    }
    // Brings back what the previous chest's Skip and SetToEndState have hidden.
    ChestClosedImage->Object().SetActive(true);
    TapToOpenLabel->SetActive(true);
    CountParent->SetActive(true);
    CountLabel->SetText(std::to_string(count));
    // The shadow starts from nothing and grows while the chest comes down.
    ChestShadow->SetLocalScale(Vector3{0.0f});

    Tweens& tweens = Engine().Tweens();
    Sequence drop = tweens.Sequence();
    drop.SetOwner(Object());
    SceneObject& chestObject = ChestParent->Object();
    const Vector2 end = EndPosition();
    drop.InsertCallback(0.0f,
                        [this] { Sound([](const IAudioConfig& a) -> const auto& { return a.ChestSpawnSfx(); }); });
    // InQuad gathers speed on the way down and OutQuad loses it on the way up, so that the chest
    // seems to have weight.
    MoveTo(drop, tweens, 0.0f, *ChestParent, end, 0.4f, Ease::InQuad);
    ScaleTo(drop, tweens, 0.0f, *ChestShadow, One, 0.4f, Ease::InQuad);
    drop.Insert(0.0f, tweens.Fade(*ChestFadeGroup, 1.0f, 0.2f));
    drop.Insert(0.0f, tweens.Scale(chestObject, One, 0.2f));
    // Timed to the end of the fall, when the chest first touches the ground.
    drop.InsertCallback(0.4f, [this] { Sound([](const IAudioConfig& a) -> const auto& { return a.ChestDropSfx(); }); });
    MoveTo(drop, tweens, 0.4f, *ChestParent, end + Vector2{0.0f, 100.0f}, 0.2f, Ease::OutQuad);
    ScaleTo(drop, tweens, 0.4f, chestObject, Squashed, 0.2f, Ease::OutQuad);
    // The shadow shrinks while the chest is in the air and is back at full size when it lands.
    ScaleTo(drop, tweens, 0.4f, *ChestShadow, {0.9f, 0.9f, 1.0f}, 0.2f, Ease::OutQuad);
    ScaleTo(drop, tweens, 0.6f, chestObject, One, 0.2f, Ease::InQuad);
    MoveTo(drop, tweens, 0.6f, *ChestParent, end, 0.2f, Ease::InQuad);
    ScaleTo(drop, tweens, 0.6f, *ChestShadow, One, 0.2f, Ease::InQuad);
    // Stays paused until TryPlayNextAnimation reaches it in the queue.
    drop.Pause();
    return {SkippableSequence{drop, [this] { Skip(); }, true, false}};
}

// Shows exactly one of the two chest pictures. The second argument steers only the shine, which
// stands for cards still inside.
void EquipmentChestAnimationView::SetOpen(bool isOpen, bool hasCards)
{
    Shine->SetActive(hasCards);
    ChestOpenImage->Object().SetActive(isOpen);
    ChestClosedImage->Object().SetActive(!isOpen);
}

// Builds the chest's part of one card's step; count includes the card about to come out. With
// three cards it is called with 3, 2 and 1, and the label goes from 3 to 2, from 2 to 1, and then
// away. The sequence is not paused here, because GetCardSequences inserts it into a step that is.
Sequence EquipmentChestAnimationView::OpenSequence(int count)
{
    Tweens& tweens = Engine().Tweens();
    Sequence open = tweens.Sequence();
    open.SetOwner(Object());
    SceneObject& chestObject = ChestParent->Object();
    const Vector2 end = EndPosition();
    // Set in a callback and not at once: the steps are all built before the drop plays, and
    // changing the label now would show the last step's number during the first. It also closes
    // the chest that the step before has left open.
    open.InsertCallback(0.0f, [this, count] {
        CountLabel->SetText(std::to_string(count));
        SetOpen(false, false);
        Sound([](const IAudioConfig& a) -> const auto& { return a.ChestTapSfx(); });
    });
    ScaleTo(open, tweens, 0.0f, chestObject, Vector3{1.3f}, 0.2f, Ease::OutQuad);
    MoveTo(open, tweens, 0.0f, *ChestParent, end + Vector2{0.0f, 100.0f}, 0.2f, Ease::OutQuad);
    ScaleTo(open, tweens, 0.0f, *ChestShadow, Vector3{1.1f}, 0.2f, Ease::OutQuad);
    // The chest opens at the peak of its jump, the same 0.2 seconds at which GetCardSequences lets
    // the card fly. For the last card left is 0, which hides the number and the shine.
    open.InsertCallback(0.2f, [this, count] {
        const int left = count - 1;
        CountParent->SetActive(left > 0);
        CountLabel->SetText(std::to_string(left));
        SetOpen(true, left > 0);
        Sound([](const IAudioConfig& a) -> const auto& { return a.ChestOpenSfx(); });
    });
    ScaleTo(open, tweens, 0.2f, chestObject, One, 0.2f, Ease::OutBack);
    MoveTo(open, tweens, 0.2f, *ChestParent, end, 0.2f, Ease::InQuad);
    ScaleTo(open, tweens, 0.2f, *ChestShadow, One, 0.2f, Ease::InQuad);
    return open;
}

// Puts the chest where the drop and each opening end: at rest, full size, visible and open. It
// sets every value afresh, so it works from whatever point a sequence was stopped at. The count
// and the shine are left alone, since they depend on the cards still to come.
void EquipmentChestAnimationView::Skip()
{
    ChestParent->SetAnchoredPosition(EndPosition());
    ChestParent->Object().SetLocalScale(One);
    ChestShadow->SetLocalScale(One);
    ChestFadeGroup->SetAlpha(1.0f);
    ChestClosedImage->Object().SetActive(false);
    TapToOpenLabel->SetActive(false);
    ChestOpenImage->Object().SetActive(true);
}

// The state under the finished grid, where no card is left to count.
void EquipmentChestAnimationView::SetToEndState()
{
    Skip();
    CountParent->SetActive(false);
}

void EquipmentCardVisual::SetColor(Color color)
{
    for (auto& image : RarityImages)
        if (UiImage* i = image.Get())
            i->SetTint(color.WithAlpha(i->Tint().A));
}

// Fills the card from the item's id alone: picture, name, and the rarity that gives both the
// colour and the text. RarityOf throws for an id that the catalogue lacks.
void EquipmentCardAnimationView::Setup(GameEntity& item, Contexts& contexts)
{
    const std::string& id = item.characterEquipmentItemId().Value;
    EquipmentCardVisual& visual = *Visual;
    visual.Icon->SetSprite(ItemIcon(Engine(), id));
    visual.NameText->SetText(DisplayName(id));
    const Rarity rarity = RarityOf(contexts.game, id);
    visual.SetColor(RarityColor(contexts.game, rarity));
    visual.RarityText->SetText(std::string(EquipmentTypes::Name(rarity)));
}

// Undoes the scale that a flight or the grid has left on the card. Position, alpha and parent are
// set by GetCardSequences after the pull.
void EquipmentCardAnimationView::OnPoolExit()
{
    Object().SetActive(true);
    Object().SetLocalScale(One);
}

void EquipmentCardAnimationView::OnPoolEnter()
{
    // Lets go of the last item's picture, and the next line takes back its colour, so that a
    // pooled card does not pass for that item.
    Visual->Icon->SetSprite(nullptr);
    Visual->SetColor(Color{1.0f, 0.0f, 1.0f, 1.0f});
    // Leaves the grid row for the pool's parent, so that the row's layout no longer makes room for
    // this card.
    Object().SetParent(PoolParent.Get(), false);
    Object().SetActive(false);
}

// Makes the card pool and reads the two flight positions, once; a repeated call changes nothing.
// It has to run before GetCardSequences, which pulls from the pool without a check.
void EquipmentChestOpenCardsAnimationView::Setup()
{
    if (_cardAnimationPool)
        return;
    SceneObject& parent = Object().CreateChild("CardPoolParent");
    parent.Add<RectTransform>();
    _cardPoolParent = Weak<SceneObject>(&parent);
    // Runs when the pool needs a new card, and builds it from the template under the pool's
    // parent.
    _cardAnimationPool.emplace([this]() -> EquipmentCardAnimationView& {
        SceneObject& card = Engine().Scene().Instantiate(CardAnimationTemplate, _cardPoolParent.Get());
        return card.Require<EquipmentCardAnimationView>();
    });
    _startPos = CardStart->AnchoredPosition();
    _stayPos = CardRest->AnchoredPosition();
}

// Returns one step for each item and then the grid step, so three items give four steps. The cards
// are all pulled and set up here, but stay at alpha 0 until their own step lets them fly.
std::vector<SkippableSequence> EquipmentChestOpenCardsAnimationView::GetCardSequences(
    const std::vector<EquipmentChestContent>& contents)
{
    _currentActiveCardViews.clear();
    std::vector<SkippableSequence> steps;
    Tweens& tweens = Engine().Tweens();
    const int n = int(contents.size());
    for (int i = 0; i < n; ++i)
    {
        EquipmentCardAnimationView& card = _cardAnimationPool->Pull();
        card.PoolParent = _cardPoolParent;
        card.Object().SetParent(&Object(), false);
        // A reused card may come from a grid row, whose layout places its children its own way.
        // Centred anchors give the start and rest positions the same meaning as on their markers,
        // which are anchored at the centre too.
        card.UiRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        card.UiRect->SetAnchoredPosition(_startPos);
        card.FadeGroup->SetAlpha(0.0f);
        // An item reference without an entity skips the setup, but its card still takes a step, so
        // that the number of steps agrees with the chest's count.
        if (GameEntity* item = contents[std::size_t(i)].EquipmentItemRef.Entity())
            card.Setup(*item, LinkedContexts());
        _currentActiveCardViews.emplace_back(&card);

        Sequence step = tweens.Sequence();
        step.SetOwner(Object());
        // The cards left before this step: with three items, 3 for the first, 2 for the second and
        // 1 for the third.
        step.Insert(0.0f, Chest->OpenSequence(n - i));
        // A weak handle, as the tween and the end state look the card up later, when it may be
        // gone.
        Weak<EquipmentCardAnimationView> flying(&card);
        const Vector2 from = _startPos;
        const Vector2 to = _stayPos;
        step.Insert(0.2f, tweens
                              .Float(0.0f, 1.0f, 0.6f,
                                     [this, flying, from, to](float p) {
                                         EquipmentCardAnimationView* c = flying.Get();
                                         if (!c)
                                             return;
                                         const float s = ScaleCurve.Evaluate(p);
                                         // The width has a curve of its own on top of the common
                                         // scale. At 0.35 of the way it falls to 0.05, so the card
                                         // looks edge-on, and from 0.7 it is full again, which
                                         // reads as one turn.
                                         c->Object().SetLocalScale({s * ScaleXCurve.Evaluate(p), s, 1.0f});
                                         c->UiRect->SetAnchoredPosition(from + (to - from) * std::clamp(p, 0.0f, 1.0f));
                                         c->FadeGroup->SetAlpha(p);
                                     })
                              .SetOwner(card.Object())
                              .SetEase(Ease::InOutSine));
        // The card before fades from 0.2 to 0.5 seconds, while the new one rises to the same
        // resting place. The first card has none before it.
        if (i > 0)
            if (EquipmentCardAnimationView* previous = _currentActiveCardViews[std::size_t(i - 1)].Get())
                step.Insert(0.2f, tweens.Fade(*previous->FadeGroup, 0.0f, 0.3f).SetEase(Ease::InOutSine));
        step.InsertCallback(0.3f, [this] {
            PlaySound(
                LinkedContexts(), [](const IAudioConfig& a) -> const auto& { return a.CardFlipSfx(); });
        });
        step.Pause();
        steps.push_back({step,
                         [this, flying] {
                             if (EquipmentCardAnimationView* c = flying.Get())
                                 SetCardToEndPos(*c);
                         },
                         true, false});
    }
    // Made after the loop, because GetEndSequence reads the list of cards that the loop has
    // filled.
    Sequence grid = GetEndSequence();
    grid.Pause();
    steps.push_back({grid,
                     [this] {
                         Engine().Console().Log("All Card Final State");
                         ShowTapToContinue(true);
                     },
                     false, true});
    return steps;
}

// The end of one card's step. The chest is set as well, because stopping the step also stops the
// chest's opening that was inserted into it.
void EquipmentChestOpenCardsAnimationView::SetCardToEndPos(EquipmentCardAnimationView& card)
{
    card.Object().SetLocalScale(One);
    card.UiRect->SetAnchoredPosition(_stayPos);
    card.FadeGroup->SetAlpha(1.0f);
    Chest->Skip();
}

Sequence EquipmentChestOpenCardsAnimationView::GetEndSequence()
{
    Tweens& tweens = Engine().Tweens();
    Sequence grid = tweens.Sequence();
    grid.SetOwner(Object());
    if (!_currentActiveCardViews.empty())
        if (EquipmentCardAnimationView* last = _currentActiveCardViews.back().Get())
            grid.Insert(0.0f, tweens.Fade(*last->FadeGroup, 0.0f, 0.3f).SetEase(Ease::InOutSine));
    // The move waits for this callback, because until then the cards fly as children of this view.
    // k counts only cards that still exist, so the rows fill without gaps.
    grid.InsertCallback(0.3f, [this] {
        int k = 0;
        for (auto& handle : _currentActiveCardViews)
            if (EquipmentCardAnimationView* card = handle.Get())
            {
                card->Object().SetParent(&GridRow(k++, int(_currentActiveCardViews.size())), false);
                // Smaller and invisible, ready for the reveal that fades each card in and grows it
                // to full size.
                card->Object().SetLocalScale(Vector3{0.6f});
                card->FadeGroup->SetAlpha(0.0f);
            }
        Chest->SetToEndState();
    });
    for (std::size_t k = 0; k < _currentActiveCardViews.size(); ++k)
    {
        EquipmentCardAnimationView* card = _currentActiveCardViews[k].Get();
        if (!card)
            continue;
        const float at = 0.3f + 0.2f * float(k);
        grid.InsertCallback(at, [this] {
            PlaySound(
                LinkedContexts(), [](const IAudioConfig& a) -> const auto& { return a.CardRevealSfx(); });
        });
        grid.Insert(at, tweens.Fade(*card->FadeGroup, 1.0f, 0.2f));
        grid.Insert(at, tweens.Scale(card->Object(), One, 0.2f).SetEase(Ease::OutBack));
    }
    // Lasts its full length even with no card to show, and then says how to go on.
    grid.InsertCallback(0.3f + 0.2f * float(_currentActiveCardViews.size()), [this] { ShowTapToContinue(true); });
    return grid;
}

// Finds the row for a card, adding rows as they are needed and keeping them for later chests. The
// count decides the width: card 3 of four goes to row 3 / 2 = 1, two to a row, and card 3 of five
// to row 3 / 3 = 1, three to a row.
SceneObject& EquipmentChestOpenCardsAnimationView::GridRow(int index, int count)
{
    // Rows of three, the last one centred; a chest of four lays them out two by two.
    const int perRow = count == 4 ? 2 : 3;
    const int row = index / perRow;
    SceneObject& grid = *CardGridParent;
    while (grid.ChildCount() <= row)
    {
        SceneObject& added = grid.CreateChild("Row " + std::to_string(grid.ChildCount()));
        added.Add<RectTransform>().SetSizeDelta({1000, 400});
        auto& layout = added.Add<RowLayout>();
        layout.Spacing = kit::Size::Step * 2;
        layout.ChildAlignment = {0.5f, 0.5f};
        added.Add<LayoutElement>().PreferredHeight = 400;
    }
    // Hides rows left over from a larger chest, so that the column centres only those in use: two
    // cards give (2 - 1) / 3 = 0, which leaves the first row alone.
    for (int r = 0; r < grid.ChildCount(); ++r)
        grid.Child(r).SetActive(r <= (count - 1) / perRow);
    return grid.Child(row);
}

void EquipmentChestOpenCardsAnimationView::ShowTapToContinue(bool show)
{
    if (SceneObject* label = TapToContinueLabel.Get())
        label->SetActive(show);
}

// Gives the cards that still exist back to the pool and forgets them, so a second call finds
// nothing to return. Before Setup the list is empty, and the pool is not touched.
void EquipmentChestOpenCardsAnimationView::ReturnCards()
{
    ShowTapToContinue(false);
    for (auto& handle : _currentActiveCardViews)
        if (EquipmentCardAnimationView* card = handle.Get())
            _cardAnimationPool->Push(*card);
    _currentActiveCardViews.clear();
}

void EquipmentChestOpenCardsAnimationView::Cleanup()
{
    ReturnCards();
    UiEntityView::Cleanup();
}

// Listens to its entity and shows itself according to the entity's open flag. A chest reference
// that is already there is handled at once, because the listener was not yet in place when it was
// set.
void EquipmentOpenChestView::Setup()
{
    Object().SetActive(Entity().isOpen());
    Entity().AddChestRefListener(Weak<IChestRefListener>(this));
    Entity().AddUiClickListener(Weak<IUiClickListener>(this));
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    Entity().AddUiOpenRemovedListener(Weak<IUiOpenRemovedListener>(this));
    if (Entity().hasChestRef())
        OnChestRef(Entity(), Entity().chestRef().Value);
}

void EquipmentOpenChestView::OnOpen(UiEntity&)
{
    // Moved behind its siblings in the list, and so drawn over the other views of the same parent.
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void EquipmentOpenChestView::OnOpenRemoved(UiEntity&)
{
    Object().SetActive(false);
}

void EquipmentOpenChestView::OnChestRef(UiEntity& entity, const GameEntityRef&)
{
    // The chest is read from the entity and not from the argument, so a reference that has already
    // been removed starts nothing.
    if (!entity.hasChestRef())
        return;
    GameEntity& chest = entity.chestRef().Value.Get();
    const int type = chest.equipmentChestType().Value;
    Engine().Console().Log("Opening chest: " + std::to_string(type));
    // Remembered so that OnClick can ignore a tap in the very frame that brought the chest, which
    // would otherwise cut its drop short.
    _arrivedFrame = std::uint64_t(Engine().Time().FrameCount());
    SetupAnimations(type, chest.hasEquipmentChestContent() ? chest.equipmentChestContent().Value
                                                           : std::vector<EquipmentChestContent>{});
}

// Replaces whatever was playing with the steps for a new chest: two items give four, namely the
// drop, two cards and the grid. An empty chest has the drop alone. The running sequence is killed
// before the cards go back, or it would go on moving pooled cards.
void EquipmentOpenChestView::SetupAnimations(int type, const std::vector<EquipmentChestContent>& contents)
{
    if (_currentSequence)
        _currentSequence->Sequence.Kill();
    _currentSequence.reset();
    _animationQueue.clear();
    OpenChestCardsAnimationView->ReturnCards();
    Contexts& contexts = LinkedContexts();
    // The type is an index into the table, and at throws for one outside it.
    const EquipmentChestData& chest = contexts.game.equipmentChestConfig().Value->Data().Chests.at(std::size_t(type));
    for (SkippableSequence& step : ChestAnimationView->CreateAnimation(int(contents.size()), chest, contexts))
        _animationQueue.push_back(std::move(step));
    if (!contents.empty())
        for (SkippableSequence& step : OpenChestCardsAnimationView->GetCardSequences(contents))
            _animationQueue.push_back(std::move(step));
    TryPlayNextAnimation();
}

// Ends the current step and starts the next. The kill comes before the end state, so that no tween
// can overwrite the final values. With nothing left to play, the finished step stays in
// _currentSequence, and that is how OnClick tells a finished show from one that never began.
void EquipmentOpenChestView::TryPlayNextAnimation()
{
    if (_currentSequence)
    {
        _currentSequence->Sequence.Kill();
        if (_currentSequence->SetToEndState)
            _currentSequence->SetToEndState();
    }
    if (_animationQueue.empty())
        return;
    _currentSequence = std::move(_animationQueue.front());
    _animationQueue.pop_front();
    Sequence& playing = _currentSequence->Sequence;
    // A step that plays by itself and cannot be skipped moves the queue on when it completes. The
    // others wait for a tap.
    if (!_currentSequence->IsSkippable && _currentSequence->IsAutoplay)
        playing.OnComplete([handle = Weak<EquipmentOpenChestView>(this)] {
            if (EquipmentOpenChestView* view = handle.Get())
                view->TryPlayNextAnimation();
        });
    playing.Play();
}

// Decides what a tap means from two things: whether steps are waiting and whether the current one
// still runs. With none waiting and the last one over, the tap closes the chest. Otherwise it
// moves on only if the current step may be skipped, or if it does not play by itself and has
// ended; any other tap is ignored.
void EquipmentOpenChestView::OnClick(UiEntity&)
{
    if (std::uint64_t(Engine().Time().FrameCount()) == _arrivedFrame)
        return;
    const bool queued = !_animationQueue.empty();
    if (!queued && !_currentSequence)
        return TryPlayNextAnimation();
    if (!queued && !_currentSequence->Sequence.IsActive())
        return FinishAnimations();
    if (queued && !_currentSequence)
        return TryPlayNextAnimation();
    if (_currentSequence->IsSkippable || (!_currentSequence->IsAutoplay && !_currentSequence->Sequence.IsActive()))
        TryPlayNextAnimation();
}

// Clears the view's own state first and removes the chest reference last, so that whoever reacts
// to the removal finds no sequence running and no card on show.
void EquipmentOpenChestView::FinishAnimations()
{
    if (_currentSequence)
        _currentSequence->Sequence.Kill();
    _currentSequence.reset();
    OpenChestCardsAnimationView->ReturnCards();
    if (Entity().hasChestRef())
        Entity().RemoveChestRef();
}

// Stops the running step and drops the waiting ones. The cards are returned by the cards view in
// its own Cleanup.
void EquipmentOpenChestView::Cleanup()
{
    if (_currentSequence)
        _currentSequence->Sequence.Kill();
    _currentSequence.reset();
    _animationQueue.clear();
    UiEntityView::Cleanup();
}

void EquipmentChestBubbleView::Setup(Contexts& contexts, GameEntity& parent)
{
    EntityChildView::Setup(contexts, parent);
    if (GameEntity* count = contexts.game.storedEquipmentChestCountEntity())
    {
        // Kept so that UpdateView can read the count later and OnDestroyed can take the listener
        // off the same entity.
        _countEntity = ecs::Retained<GameEntity>(*count);
        count->AddStoredEquipmentChestCountListener(Weak<IStoredEquipmentChestCountListener>(this));
    }
    // Added only once, even when Setup runs again for a reused bubble; a second listener would
    // unlock two chests with one tap.
    if (_clickListener < 0)
        _clickListener = Button->AddClickListener([this] { OpenFirstChest(); });
    UpdateView();
}

void EquipmentChestBubbleView::OnStoredEquipmentChestCount(GameEntity&, int)
{
    UpdateView();
}

// Shows the bubble while chests are stored, with their number and the picture of the one that
// opens next. A count entity that is missing, disabled or without its component counts as 0 and
// hides the bubble.
void EquipmentChestBubbleView::UpdateView()
{
    GameEntity* count = _countEntity.Get();
    const int v = count && count->IsEnabled() && count->hasStoredEquipmentChestCount()
                      ? count->storedEquipmentChestCount().Value
                      : 0;
    Object().SetActive(v > 0);
    if (v <= 0 || !_contexts)
        return;
    StoredChestCount->SetText(std::to_string(v));
    if (GameEntity* next = GameContextExtensions::GetNextStoredChest(_contexts->game))
        if (Engine().Find<GameAssets>())
        {
            const auto& chests = _contexts->game.equipmentChestConfig().Value->Data().Chests;
            const int type = next->equipmentChestType().Value;
            // A type outside the chest table leaves the former picture in place and does not index
            // past the end.
            if (type >= 0 && std::size_t(type) < chests.size())
                Icon->SetSprite(ChestIcon(Engine(), chests[std::size_t(type)].ChestIcon));
        }
}

void EquipmentChestBubbleView::OpenFirstChest()
{
    if (!_contexts)
        return;
    if (GameEntity* next = GameContextExtensions::GetNextStoredChest(_contexts->game))
        next->isLocked(false);
}

// Takes the listener off the count entity, where Setup added it, and lets go of that entity. The
// checks cover a count entity that was disabled first or has already lost its listeners.
void EquipmentChestBubbleView::OnDestroyed(GameEntity& entity)
{
    if (GameEntity* count = _countEntity.Get();
        count && count->IsEnabled() && count->hasStoredEquipmentChestCountListener())
        count->RemoveStoredEquipmentChestCountListener(*this);
    _countEntity.Reset();
    EntityChildView::OnDestroyed(entity);
}

void EquipmentChestTutorialView::Setup(Contexts& contexts, GameEntity& parent)
{
    EntityChildView::Setup(contexts, parent);
    // The tutorial is tied to the entity of the chest feature and not to the bubble's parent.
    if (GameEntity* feature = contexts.game.equipmentChestFeatureEntity())
        TutorialView->Init(*feature);
}

void EquipmentChestTutorialView::OnDestroyed(GameEntity& entity)
{
    EntityChildView::OnDestroyed(entity);
    TutorialView->Dispose();
}

namespace
{

} // namespace

// Builds the card that the pool copies, and fills in the fields that Setup, the pool callbacks and
// the flight rely on. Frame, glow and band are put into RarityImages, so SetColor tints these
// three together.
void BuildEquipmentCardAnimationView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({300, 400});
    auto& element = root.Add<LayoutElement>();
    // The size a grid row reserves for the card: three cards take 900 of the row's 1000 units,
    // before spacing.
    element.PreferredWidth = 300;
    element.PreferredHeight = 400;
    auto& view = root.Add<EquipmentCardAnimationView>();
    view.UiRect = rect;
    view.FadeGroup = root.Add<CanvasGroup>();
    auto& visual = root.Add<EquipmentCardVisual>();
    view.Visual = visual;
    SceneObject& frame = root.CreateChild("Frame");
    frame.Add<RectTransform>().FillParent();
    visual.RarityImages.emplace_back(&Plate(frame, kit::Palette::Info, kit::Size::ButtonCorner + 12));
    SceneObject& face = root.CreateChild("Face");
    auto& faceRect = face.Add<RectTransform>();
    faceRect.FillParent();
    // Drawn in by 12 units on each side, so the frame shows as a rim. The frame's corner is 12
    // larger than the face's, which keeps the two curves parallel.
    faceRect.SetOffsetMin({12, 12});
    faceRect.SetOffsetMax({-12, -12});
    Plate(face, kit::Palette::Panel, kit::Size::ButtonCorner);
    SceneObject& glow = Placed(face, "Glow", 0.5f, 0.64f, 212, 212);
    // A corner of 106 is half of 212 and makes the square a circle.
    UiImage& glowImage = Plate(glow, kit::Palette::Info, 106);
    glowImage.SetAlpha(0.25f);
    visual.RarityImages.emplace_back(&glowImage);
    SceneObject& icon = Placed(face, "Icon", 0.5f, 0.64f, 200, 200);
    auto& iconImage = icon.Add<UiImage>();
    iconImage.SetRaycastTarget(false);
    visual.Icon = iconImage;
    // Two lines for the longer names.
    SceneObject& name = Placed(face, "Name", 0.5f, 0.0f, 260, 84, 0, 118);
    visual.NameText = Label(name, "", kit::Size::SmallestText, kit::Palette::Ink);
    visual.NameText->SetWrap(true);
    SceneObject& band = Placed(face, "Band", 0.5f, 0.0f, 276, 60, 0, 42);
    visual.RarityImages.emplace_back(&Plate(band, kit::Palette::Info, 24));
    SceneObject& rarity = Placed(band, "Rarity", 0.5f, 0.5f, 250, 56);
    visual.RarityText = Label(rarity, "", kit::Size::SmallestText, kit::Palette::White);
    // Tinted so that a card seen before its item is set is plainly wrong.
    visual.SetColor(Color{1.0f, 0.0f, 1.0f, 1.0f});
}

// Builds the whole chest screen and connects its three views: the root view drives the queue, the
// chest view moves the chest, and the cards view flies the cards and lays them out. Children made
// later are drawn over earlier ones, so the dimmed background comes first and the cards pass in
// front of the chest.
void BuildEquipmentOpenChestView(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.FillParent();
    root.Add<UiEntityViewProxy>();
    auto& view = root.Add<EquipmentOpenChestView>();
    auto& cards = root.Add<EquipmentChestOpenCardsAnimationView>();
    view.OpenChestCardsAnimationView = cards;

    // The whole screen is the chest's: taps go nowhere else while it shows.
    SceneObject& dim = root.CreateChild("Dim");
    dim.Add<RectTransform>().FillParent();
    dim.Add<UiImage>().SetTint(Color::Hex(0x1E1B2E, 0.86f));
    dim.Add<SimpleButton>();

    SceneObject& title = Placed(root, "Title", 0.5f, 1.0f, 900, 96, 0, -240);
    Label(title, "New equipment!", kit::Size::Title, kit::Palette::Cash);

    SceneObject& chestRoot = root.CreateChild("Chest");
    chestRoot.Add<RectTransform>().FillParent();
    auto& chest = chestRoot.Add<EquipmentChestAnimationView>();
    view.ChestAnimationView = chest;
    // Start and End are invisible markers that are read only for their position. The chest falls
    // from 1400 above the centre to 420 below it, 1820 units in all.
    chest.ChestStartPosition = Placed(chestRoot, "Start", 0.5f, 0.5f, 10, 10, 0, 1400).Require<RectTransform>();
    chest.ChestEndPosition = Placed(chestRoot, "End", 0.5f, 0.5f, 10, 10, 0, -420).Require<RectTransform>();
    // Under the chest's feet, which stand above the bottom of its square picture, so that it reads as the chest's
    // shadow and not as an empty bar below it.
    SceneObject& shadow = Placed(chestRoot, "Shadow", 0.5f, 0.5f, 420, 64, 0, -550);
    Plate(shadow, Color::Hex(0x000000, 0.35f), 45);
    chest.ChestShadow = Weak<SceneObject>(&shadow);
    // Holds all that moves with the chest: pictures, shine and count. The shadow is its sibling,
    // so it stays on the ground while the chest bounces.
    SceneObject& body = Placed(chestRoot, "ChestParent", 0.5f, 0.5f, 460, 460, 0, -420);
    chest.ChestParent = body.Require<RectTransform>();
    chest.ChestFadeGroup = body.Add<CanvasGroup>();
    SceneObject& shine = Placed(body, "Shine", 0.5f, 0.5f, 640, 640, 0, 60);
    Plate(shine, kit::Palette::Cash.WithAlpha(0.35f), 320);
    SceneObject& inner = Placed(shine, "Inner", 0.5f, 0.5f, 420, 420);
    Plate(inner, kit::Palette::Cash.WithAlpha(0.45f), 210);
    chest.Shine = Weak<SceneObject>(&shine);
    // The closed and the open picture have the same size and place, so that swapping them reads as
    // the lid opening.
    SceneObject& closed = Placed(body, "Closed", 0.5f, 0.5f, 460, 460);
    chest.ChestClosedImage = closed.Add<UiImage>();
    chest.ChestClosedImage->SetPreserveAspect(true);
    chest.ChestClosedImage->SetRaycastTarget(false);
    SceneObject& opened = Placed(body, "Open", 0.5f, 0.5f, 460, 460);
    chest.ChestOpenImage = opened.Add<UiImage>();
    chest.ChestOpenImage->SetPreserveAspect(true);
    chest.ChestOpenImage->SetRaycastTarget(false);
    SceneObject& count = Placed(body, "Count", 1.0f, 1.0f, 110, 110, -40, -40);
    Plate(count, kit::Palette::Warning, 55);
    chest.CountLabel = Label(Placed(count, "Label", 0.5f, 0.5f, 100, 100), "", kit::Size::Heading, kit::Palette::White);
    chest.CountParent = Weak<SceneObject>(&count);
    SceneObject& tap = Placed(chestRoot, "TapToOpen", 0.5f, 0.0f, 800, 90, 0, 220);
    Label(tap, "Tap to open", kit::Size::Heading, kit::Palette::White);
    chest.TapToOpenLabel = Weak<SceneObject>(&tap);

    cards.Chest = chest;
    // The cards start near the chest's middle, which rests at -420, and rise 640 units to their
    // resting place.
    cards.CardStart = Placed(root, "CardStart", 0.5f, 0.5f, 10, 10, 0, -380).Require<RectTransform>();
    cards.CardRest = Placed(root, "CardRest", 0.5f, 0.5f, 10, 10, 0, 260).Require<RectTransform>();
    // Grows as it comes out of the chest, and turns once on its way.
    cards.ScaleCurve = Curve{{0.0f, 0.2f}, {0.6f, 1.25f}, {1.0f, 1.6f}};
    cards.ScaleXCurve = Curve{{0.0f, 1.0f}, {0.35f, 0.05f}, {0.7f, 1.0f}, {1.0f, 1.0f}};
    SceneObject& grid = Placed(root, "Grid", 0.5f, 0.5f, 1000, 900, 0, 210);
    auto& layout = grid.Add<ColumnLayout>();
    layout.Spacing = kit::Size::Step * 3;
    layout.ChildAlignment = {0.5f, 0.5f};
    // The rows take the grid's width, and their height from the preferred 400 that GridRow sets.
    // Two rows use 800 of the 900 units and leave 100 for spacing.
    layout.ControlChildWidth = layout.ExpandChildWidth = true;
    layout.ControlChildHeight = true;
    cards.CardGridParent = Weak<SceneObject>(&grid);
    cards.CardAnimationTemplate = Template{"EquipmentCardAnimationView", BuildEquipmentCardAnimationView};
    SceneObject& next = Placed(root, "TapToContinue", 0.5f, 0.0f, 800, 90, 0, 220);
    Label(next, "Tap to continue", kit::Size::Heading, kit::Palette::White);
    cards.TapToContinueLabel = Weak<SceneObject>(&next);
    // Hidden until the grid is complete. The root is hidden too, until its entity is open.
    next.SetActive(false);
    root.SetActive(false);
}

// Builds the bubble with its button, its count badge and a tutorial pointer. The view's fields are
// filled here, but number and picture come only with UpdateView, after Setup.
SceneObject& BuildEquipmentChestBubble(SceneObject& parent)
{
    SceneObject& bubble = parent.CreateChild("Chest Bubble");
    auto& rect = bubble.Add<RectTransform>();
    rect.SetSizeDelta({kit::Size::ButtonHeight * 1.2f, kit::Size::ButtonHeight * 1.2f});
    auto& element = bubble.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = kit::Size::ButtonHeight * 1.2f;
    auto& view = bubble.Add<EquipmentChestBubbleView>();
    BeveledViewButton& button =
        kit::IconButton(bubble, "Chests", "ui/icons/star.svg", kit::Tone::Cash, kit::Size::ButtonHeight * 1.2f);
    button.Object().Require<RectTransform>().FillParent();
    view.Button = button;
    // The chest's own picture over the symbol.
    if (SceneObject* symbol = button.Object().Find("Face/Icon"))
        view.Icon = symbol->Get<UiImage>();
    else
    {
        SceneObject& face = *button.Object().Find("Face");
        SceneObject& icon = Placed(face, "Icon", 0.5f, 0.5f, 120, 120);
        view.Icon = icon.Add<UiImage>();
        view.Icon->SetRaycastTarget(false);
    }
    view.Icon->SetPreserveAspect(true);
    // Both ways of getting the icon end here, so a found symbol and a new one have the same place
    // and size.
    auto& iconRect = view.Icon->Object().Require<RectTransform>();
    iconRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect.SetSizeDelta({132, 132});
    // White leaves the picture's own colours as they are.
    view.Icon->SetTint(kit::Palette::White);
    view.StoredChestCount = kit::Badge(bubble);
    SceneObject& tutorial = bubble.CreateChild("Tutorial");
    tutorial.Add<RectTransform>().FillParent();
    auto& tutorialView = tutorial.Add<EquipmentChestTutorialView>();
    tutorialView.TutorialView = tutorial.Add<TutorialView>();
    // The bubble reaches 0.6 button heights from its centre, so at 1.1 the pointer's middle lies
    // half a button height beyond the right edge, turned a quarter clockwise.
    Pointer(tutorial, 0.5f, 0.5f, kit::Size::ButtonHeight * 1.1f, 0).SetLocalEulerAngles({0, 0, -90});
    return bubble;
}

} // namespace brindle

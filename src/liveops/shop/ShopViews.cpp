/*
 * Builds the shop's screen and runs the controls on it. BuildShopView assembles the tagged
 * sections, the ticket counter and the scroll area; OpenShop creates the screen on demand and
 * marks it open, upon which ShopUiView scrolls to the section named by the entity's tag. The
 * purchase buttons hold on to one entity at a time, redraw when its components change and answer a
 * press by setting a request flag on it. They begin Setup with Cleanup, so a button can be moved
 * to another entity. The ticket counter remembers the last number shown and animates a granted
 * gain.
 */
#include "liveops/shop/ShopViews.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViews.h"
#include "framework/widgets/ProgressBar.h"
#include "generated/Contexts.h"
#include "liveops/offers/OfferViews.h"
#include "liveops/shop/ShopCards.h"
#include "liveops/shop/ShopEntryViews.h"
#include "liveops/shop/ShopSectionFillSystem.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"
#include "model/config/ICurrencyConfig.h"
#include "model/paths/Bezier.h"
#include "model/services/IIapService.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brindle
{

void ShopExtensions::OpenShop(Contexts& contexts)
{
    GameContext& game = contexts.game;
    // The screen is created at most once while its entity lives. The new entity is marked ShopUi
    // at once, because the next line finds it by that flag.
    if (!game.isShopUi())
        EntityViewCreationService::CreateMainCanvasViewOld(contexts, std::string(ShopViewTemplate)).isShopUi(true);
    game.shopUiEntity()->isOpen(true);
}

// Returns null in three cases: no view component yet, a view object that is gone, or a view
// without shop sections. Callers have to expect all three.
ShopUiView* ShopExtensions::GetShopUiView(GameEntity& shopUi)
{
    if (!shopUi.hasEntityViewOld())
        return nullptr;
    EntityViewOld* screen = shopUi.entityViewOld().Value.Get();
    if (!screen)
        return nullptr;
    // The sections are one of the screen's child views, recognised by type; the first match wins.
    for (const Weak<EntityChildView>& child : screen->ChildViews)
        if (auto* sections = dynamic_cast<ShopUiView*>(child.Get()))
            return sections;
    return nullptr;
}

Vector2 ShopExtensions::ScreenPositionOf(const SceneObject& object)
{
    const Vector3 at = object.Position();
    return {at.x, at.y};
}

void ShopOpenView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    _shop.Watch(contexts.game.shopFeatureEntity(), [this] { _shop.Show(&Object(), nullptr); });
    // Cleared first so that a second Setup does not leave two handlers that both open the shop.
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        if (_contexts)
            ShopExtensions::OpenShop(*_contexts);
    });
    _shop.Show(&Object(), nullptr);
}

void ShopOpenView::OnDestroyed(GameEntity& entity)
{
    // The watch's callback captures this view, so it is released before the view goes away.
    _shop.Release();
    EntityChildView::OnDestroyed(entity);
}

void ShopUiView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    _sections.clear();
    // Maps each tag to its section for OnOpen. If two sections carried the same tag, the later one
    // would replace the earlier.
    for (ShopTag* tag : Object().GetAllInChildren<ShopTag>(true))
        _sections[tag->Tag] = tag->Object().Require<RectTransform>();
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    // Open may have been set before this view existed, and the listener just added would not
    // report it. The call makes up for that.
    if (entity.isOpen())
        OnOpen(entity);
}

void ShopUiView::OnOpen(GameEntity& entity)
{
    if (!entity.hasShopTag() || !AutoScroll)
        return;
    auto found = _sections.find(entity.shopTag().Value);
    // Only noted here, because the entries may not exist yet. An unknown tag leaves the pending
    // target as it was.
    if (found != _sections.end())
        _pendingScroll = found->second;
    // Scrolls at once if the section already has entries; otherwise the request stays pending for
    // a later update.
    OnUpdate();
}

void ShopUiView::OnUpdate()
{
    RectTransform* section = _pendingScroll.Get();
    // ShopSectionFillSystem assigns the entries after the screen has loaded, so an empty section
    // is waited for. Scrolling earlier would aim at a layout that still changes.
    if (!section || !AutoScroll || section->Object().ChildCount() == 0)
        return;
    // Cleared before scrolling so that one opening scrolls once and the player can then move the
    // list freely.
    _pendingScroll = {};
    // To the section's heading, which stands just above it, so that no heading is left cut in half at the top.
    SceneObject* parent = section->Object().Parent();
    // Section() creates the heading directly before its container, so the sibling at index - 1 is
    // the candidate. It must be active and carry a Text; with the offers' heading switched off,
    // the scroll goes to the section itself.
    const int at = section->Object().SiblingIndex();
    if (parent && at > 0)
        if (SceneObject& heading = parent->Child(at - 1); heading.ActiveSelf() && heading.Get<Text>())
        {
            AutoScroll->ScrollToTarget(heading);
            return;
        }
    AutoScroll->ScrollToTarget(*section);
}

void ShopTutorialView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    // The hint follows the shop entity and not the screen's own, because ShopTutorialAddSystem
    // copies the Tutorial flag there.
    if (GameEntity* shop = contexts.game.shopFeatureEntity(); shop && Tutorial)
        Tutorial->Init(*shop);
}

void ShopTutorialView::OnDestroyed(GameEntity& entity)
{
    if (Tutorial)
        Tutorial->Dispose();
    EntityChildView::OnDestroyed(entity);
}

void IapButtonView::Setup(GameEntity& product)
{
    // Also clears _waiting, so a request pending for an earlier product does not block this one.
    Cleanup();
    _product = ecs::Retained<GameEntity>(product);
    // Stands until the store's metadata arrives, either just below or later through the listener.
    PriceLabel->SetText("-");
    product.AddIapMetaDataListener(Weak<IIapMetaDataListener>(this));
    product.AddIapPurchaseResultListener(Weak<IIapPurchaseResultListener>(this));
    product.AddIapPurchasePossibleListener(Weak<IIapPurchasePossibleListener>(this));
    product.AddIapPurchasePossibleRemovedListener(Weak<IIapPurchasePossibleRemovedListener>(this));
    if (product.hasIapMetaData())
        OnIapMetaData(product, product.iapMetaData().Value);
    BuyButton->AddClickListener([this] {
        // The store cannot sell now, or the last request has no answer yet: the press does nothing.
        GameEntity* wanted = Product();
        if (!wanted || _waiting || !wanted->isIapPurchasePossible())
            return;
        wanted->isIapPurchase(true);
        // Holds back further presses until OnIapPurchaseResult arrives.
        _waiting = true;
        UpdateLook();
    });
    UpdateLook();
}

// Gives the product only while it can still be used. An entity that is disabled or marked for
// destruction counts as none, so callers need a single null test.
GameEntity* IapButtonView::Product() const
{
    GameEntity* product = _product.Get();
    return product && product->IsEnabled() && !product->isDestroyed() ? product : nullptr;
}

void IapButtonView::OnIapMetaData(GameEntity&, const std::shared_ptr<const IIapMetadata>& value)
{
    if (value && PriceLabel)
        PriceLabel->SetText(value->LocalizedPriceString());
}

// The outcome is not looked at: success and failure both end the wait and free the button.
void IapButtonView::OnIapPurchaseResult(GameEntity&, bool)
{
    _waiting = false;
    UpdateLook();
}

void IapButtonView::UpdateLook()
{
    if (!BuyButton)
        return;
    const GameEntity* product = Product();
    // Two separate signs: the button is interactable whenever a product is there and no request is
    // open, but it takes the buying colour only if the store can sell too. In between it is grey,
    // and the click handler ignores the press.
    BuyButton->SetInteractable(product && !_waiting);
    const bool possible = product && product->isIapPurchasePossible() && !_waiting;
    kit::SetButtonColour(BuyButton->Object(), possible ? kit::FaceColor(kit::Tone::Go) : kit::Palette::Disabled);
}

void IapButtonView::Cleanup()
{
    // Asks _product directly and not Product(), so that a product already marked destroyed but
    // still enabled has its listeners taken off as well.
    if (GameEntity* product = _product.Get(); product && product->IsEnabled())
    {
        if (product->hasIapMetaDataListener())
            product->RemoveIapMetaDataListener(*this);
        if (product->hasIapPurchaseResultListener())
            product->RemoveIapPurchaseResultListener(*this);
        if (product->hasIapPurchasePossibleListener())
            product->RemoveIapPurchasePossibleListener(*this);
        if (product->hasIapPurchasePossibleRemovedListener())
            product->RemoveIapPurchasePossibleRemovedListener(*this);
    }
    if (BuyButton)
        BuyButton->RemoveAllListeners();
    // Released last, since the removals above need the entity.
    _product.Reset();
    _waiting = false;
}

void GemButtonView::Setup(Contexts& contexts, GameEntity& item)
{
    Cleanup();
    _contexts = &contexts;
    _item = ecs::Retained<GameEntity>(item);
    item.AddAffordableListener(Weak<IAffordableListener>(this));
    item.AddAffordableRemovedListener(Weak<IAffordableRemovedListener>(this));
    item.AddPriceListener(Weak<IPriceListener>(this));
    if (CurrencyIcon && contexts.game.hasCurrencyConfig())
        CurrencyIcon->SetSprite(GameAssets::Of(Engine()).Sprite(contexts.game.currencyConfig().Value->PremiumCoin()));
    Button->AddClickListener([this] {
        GameEntity* wanted = Item();
        if (!wanted || !_contexts)
            return;
        // TryBuy only requests the purchase; no gems are taken here. Without enough gems the press
        // leads to the shop, so the button has to stay clickable when it looks disabled.
        if (wanted->isAffordable())
            wanted->isTryBuy(true);
        else
            ShopExtensions::OpenShop(*_contexts);
    });
    UpdateLook();
}

GameEntity* GemButtonView::Item() const
{
    GameEntity* item = _item.Get();
    // Unlike IapButtonView::Product, this does not test for the destroyed mark, only for an
    // enabled entity.
    return item && item->IsEnabled() ? item : nullptr;
}

void GemButtonView::UpdateLook()
{
    const GameEntity* item = Item();
    if (!item || !PriceLabel)
        return;
    const bool affordable = item->isAffordable();
    // An item without a price keeps the text it had, while the colours are still updated.
    if (item->hasPrice())
        PriceLabel->SetText(CoinExtension::FormatCost(item->price().Value, false, CurrencyType::Gems));
    kit::SetTextColour(*PriceLabel, affordable ? kit::Palette::White : kit::Palette::Ink);
    kit::SetButtonColour(Button->Object(), affordable ? kit::FaceColor(kit::Tone::Gems) : kit::Palette::Disabled);
}

void GemButtonView::Cleanup()
{
    // Item() needs _item, so the listeners come off before the reset below. Clearing _contexts as
    // well makes the click handler's guard hold until the next Setup.
    if (GameEntity* item = Item())
    {
        if (item->hasAffordableListener())
            item->RemoveAffordableListener(*this);
        if (item->hasAffordableRemovedListener())
            item->RemoveAffordableRemovedListener(*this);
        if (item->hasPriceListener())
            item->RemovePriceListener(*this);
    }
    if (Button)
        Button->RemoveAllListeners();
    _item.Reset();
    _contexts = nullptr;
}

void PurchaseNotPossibleViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    AcceptButton->RemoveAllListeners();
    AcceptButton->AddClickListener([this] {
        // The press can come when the view is no longer bound to a living entity. Otherwise it
        // marks the entity destroyed and leaves the removal of the popup to that.
        if (IsBound() && Entity().IsEnabled())
            Entity().isDestroyed(true);
    });
}

void ShopAdTicketView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddAnyAdTicketsListener(Weak<IAnyAdTicketsListener>(this));
    entity.AddAnyAdTicketsRemovedListener(Weak<IAnyAdTicketsRemovedListener>(this));
    // The count held now is the baseline from which UpdateCount measures the next change.
    _lastValue = contexts.game.hasAdTickets() ? contexts.game.adTickets().Value : 0;
    if (Icon && contexts.game.hasCurrencyConfig())
        Icon->SetSprite(GameAssets::Of(Engine()).Sprite(contexts.game.currencyConfig().Value->AdTicket()));
    UpdateCount();
}

void ShopAdTicketView::Show(int value)
{
    // The ticket's picture stands beside the number.
    if (Label)
        Label->SetText(fmt::format("{} tickets", value));
}

void ShopAdTicketView::UpdateCount()
{
    if (!_contexts)
        return;
    GameContext& game = _contexts->game;
    GameEntity* tickets = game.adTicketsEntity();
    const int value = game.hasAdTickets() ? game.adTickets().Value : 0;
    // Tickets fly only for a grant marked as reward, and only while the counter can be seen. A
    // lower count, as after spending, or an unmarked change goes straight to the new number.
    if (tickets && value >= _lastValue && tickets->isReward() && Object().ActiveInHierarchy())
        Fly(*tickets, _lastValue, value);
    else
    {
        // The callbacks of a running flight would write their older numbers over the one shown
        // next.
        _particlesSequence.Kill();
        Show(value);
    }
    _lastValue = value;
}

// Hands out a particle that has already landed, or makes a new one. UpdateCount has checked
// _contexts before the flight that calls this, and it is dereferenced here without a further test.
SceneObject& ShopAdTicketView::PullParticle()
{
    while (!_freeParticles.empty())
    {
        // The list holds weak references, so particles destroyed in the meantime are dropped and
        // the search goes on.
        SceneObject* particle = _freeParticles.back().Get();
        _freeParticles.pop_back();
        if (particle)
        {
            particle->SetActive(true);
            particle->SetAsLastSibling();
            // Later particles wait for their start time; at scale zero they stay invisible until
            // their tween begins.
            particle->SetLocalScale(Vector3(0.0f));
            return *particle;
        }
    }
    // Under the safe area a particle can cross the whole screen; the counter itself is the
    // fallback parent.
    SceneObject* parent = _contexts->ui.hasSafeAreaParent() ? _contexts->ui.safeAreaParent().Value.Get() : nullptr;
    SceneObject& particle = (parent ? *parent : Object()).CreateChild("RewardParticleView");
    particle.Add<RectTransform>().SetSizeDelta({ShopCards::IconSize * 0.5f, ShopCards::IconSize * 0.5f});
    auto& image = particle.Add<UiImage>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    GameContext& game = _contexts->game;
    if (game.hasCurrencyConfig())
        if (GameAssets* assets = Engine().Find<GameAssets>())
            image.SetSprite(assets->Sprite(game.currencyConfig().Value->AdTicket()));
    particle.SetLocalScale(Vector3(0.0f));
    // Records every particle created, because those under the safe area are not children of this
    // view and OnDestroyed has to remove them itself.
    _particles.emplace_back(&particle);
    return particle;
}

void ShopAdTicketView::Fly(GameEntity& tickets, int from, int to)
{
    brindle::Engine& engine = Engine();
    const Vector2 screen(engine.Screen().Size);
    Vector2 start = screen * 0.5f;
    if (tickets.hasScreenPosition())
    {
        start = tickets.screenPosition().Value;
        // The position is used up by one flight, so a later grant without its own starts from the
        // middle of the screen.
        tickets.RemoveScreenPosition();
    }
    // Flight time grows with distance: a full screen width adds 0.3 seconds, half a width 0.15.
    const float d = glm::length(ShopExtensions::ScreenPositionOf(Object()) - start) / screen.x * 0.3f;
    // One particle per ticket up to the limit. Beyond it, each particle stands for a larger share
    // of the gain.
    const int n = std::min(to - from, MostParticles);
    const bool single = n == 1;
    const float spread = single ? 0.0f : 0.7f;
    const float k = single ? 0.5f : 0.3f;
    if (_contexts->game.hasAudioConfig())
        if (GameAssets* assets = engine.Find<GameAssets>())
            AudioHelper::PlayClip(*_contexts, assets->Clip(engine, _contexts->game.audioConfig().Value->CoinFlySfx()));

    _particlesSequence.Kill();
    Sequence flight = engine.Tweens().Sequence();
    flight.SetOwner(Object());
    Weak<SceneObject> counter(&Object());
    for (int i = 0; i < n; ++i)
    {
        // Spreads the particles evenly from 0 to 1: three of them get 0, 0.5 and 1. A single one
        // is set to 1, which avoids dividing by zero and makes its landing show the full count.
        const float t = single ? 1.0f : float(i) / float(n - 1);
        Vector2 p1 = start;
        if (!single)
            p1 = start + engine.Random().InsideUnitCircle() * engine.Random().Value() * screen.x;
        SceneObject& particle = PullParticle();
        Weak<SceneObject> held(&particle);
        // With three particles the starts are at 0, 0.35 and 0.7 seconds and the durations d +
        // 0.7, d + 0.775 and d + 1.0, so they land at d + 0.7, d + 1.125 and d + 1.7. A single one
        // lands at d + 0.5.
        const float duration = d + spread + k * std::min(t * t, 1.0f);
        // The end follows the counter, which may still be moving in with the screen.
        Tween move = engine.Tweens().Float(0.0f, 1.0f, duration, [held, counter, start, p1](float s) {
            SceneObject* object = held.Get();
            const SceneObject* target = counter.Get();
            if (!object || !target)
                return;
            const Vector2 end = ShopExtensions::ScreenPositionOf(*target);
            // The second control point lies 35 percent of the way back from the counter to the
            // start, so the paths draw together as they arrive however far the first point
            // scattered them.
            const Vector2 p2 = end + (start - end) * 0.35f;
            object->SetPosition(Vector3(Bezier::GetPoint(start, p1, p2, end, s), 0.0f));
            // Grows to nearly full size in the first tenth and then shrinks: 0 at s = 0, 0.96 at
            // 0.1 and 0.6 on arrival.
            object->SetLocalScale(Vector3(std::clamp(10.0f * s, 0.0f, 1.0f) * (1.0f - 0.4f * s)));
        });
        flight.Insert(spread * t, move);
        flight.InsertCallback(spread * t + duration, [this, held, from, to, t] {
            if (SceneObject* object = held.Get())
            {
                object->SetActive(false);
                _freeParticles.push_back(held);
            }
            // Each landing moves the number on by its share, rounded down. From 10 to 13 with
            // three particles the label shows 10, 11 and 13.
            Show(static_cast<int>((1.0f - t) * float(from) + t * float(to)));
        });
    }
    // The counter swells when the first of several particles lands, at d + 0.7. For a single one
    // spread is 0, so it begins at d, half a second before the landing.
    flight.Insert(spread + d, engine.Tweens().Scale(Object(), 1.1f, 0.1f));
    // Matches the last landing, d + 0.5 for one particle and d + 1.7 for several. A change to
    // spread or k above has to be carried over here.
    flight.Insert(d + (single ? 0.5f : 1.7f), engine.Tweens().Scale(Object(), 1.0f, 0.1f));
    flight.OnComplete([this, to] { Show(to); });
    _particlesSequence = flight;
}

void ShopAdTicketView::OnDestroyed(GameEntity& entity)
{
    // The sequence goes first, because its callbacks use this view and the particle lists cleared
    // below.
    _particlesSequence.Kill();
    for (Weak<SceneObject>& particle : _particles)
        if (SceneObject* object = particle.Get())
            object->Destroy();
    _particles.clear();
    _freeParticles.clear();
    EntityChildView::OnDestroyed(entity);
}

namespace
{

// Gives the shop's list the height that the screen leaves it, so that a tall phone shows more of the shop.
class ShopListHeight final : public Behaviour
{
public:
    static constexpr float AroundList = 600.0f;
    static constexpr float Shortest = 1000.0f;
    static constexpr float Tallest = 1800.0f;

    Weak<RectTransform> Screen;
    Weak<LayoutElement> List;

protected:
    void OnUpdate() override
    {
        if (!Screen || !List)
            return;
        // A screen 1920 high gives the list 1320. At 1400 the remaining 800 is raised to 1000, and
        // at 2600 the remaining 2000 is cut to 1800.
        const float height = std::clamp(Screen->Size().y - AroundList, Shortest, Tallest);
        // Written only when no height is set or it differs by more than half a unit, so the layout
        // is not changed on every update.
        if (!List->PreferredHeight || std::abs(*List->PreferredHeight - height) > 0.5f)
            List->PreferredHeight = height;
    }
};

// A part of the shop's list: its heading and the container that the entries go into, tagged for scrolling.
SceneObject& Section(SceneObject& list, std::string_view heading, ShopEntry entry, Weak<SceneObject>* headingObject,
                     bool grid = false)
{
    // Must be created right before the container: ShopUiView::OnUpdate looks for the heading as
    // the previous sibling.
    Text& title = kit::Heading(list, heading);
    if (headingObject)
        *headingObject = Weak<SceneObject>(&title.Object());
    SceneObject& section = list.CreateChild("Section " + std::string(heading));
    // Pinned at its top, where a scroll to it brings it.
    section.Add<RectTransform>().SetPivot({0.5f, 1.0f});
    // ShopUiView::Setup finds the section by this tag; without it an opening could not scroll
    // here.
    section.Add<ShopTag>().Tag = entry;
    if (grid)
    {
        // Three cards to a line.
        auto& cells = section.Add<GridLayout>();
        cells.Columns = 3;
        cells.CellSize = {GemPackCellWidth, GemPackCellHeight};
        cells.Spacing = cells.RowSpacing = kit::Size::Step * 2;
        cells.ChildAlignment = {0.5f, 1.0f};
        return section;
    }
    auto& column = section.Add<ColumnLayout>();
    column.Spacing = kit::Size::Step * 2;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    return section;
}

} // namespace

void BuildShopView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "Shop");
    auto& view = root.Add<ShopUiView>();

    // The tickets the player holds, where granted tickets fly to.
    SceneObject& counterRow = kit::Row(body);
    counterRow.Require<LayoutElement>().PreferredHeight = kit::Size::TitleHeight;
    SceneObject& counter = counterRow.CreateChild("AdTickets");
    counter.Add<RectTransform>().SetSizeDelta({kit::Size::ButtonWidth, kit::Size::TitleHeight});
    auto& counterSize = counter.Add<LayoutElement>();
    counterSize.PreferredWidth = kit::Size::ButtonWidth;
    counterSize.PreferredHeight = kit::Size::TitleHeight;
    auto& pill = counter.Add<UiImage>();
    pill.SetRounded(kit::Size::TitleHeight * 0.5f);
    pill.SetTint(kit::Palette::Inset);
    pill.SetRaycastTarget(false);
    auto& tickets = counter.Add<ShopAdTicketView>();
    tickets.Label = ShopCards::Amount(counter, nullptr, "0", kit::Size::ButtonWidth, kit::Palette::Inset);
    // Relies on ShopCards::Amount placing a child named "Picture" beside the label; the result of
    // Find is dereferenced unchecked.
    tickets.Icon = tickets.Label->Object().Parent()->Find("Picture")->Require<UiImage>();
    tickets.Label->Object().Parent()->Require<RectTransform>().FillParent();

    // Starts at the shortest height, and ShopListHeight adjusts it once it updates. The list's
    // parent must carry the LayoutElement and ScrollView required below.
    SceneObject& list = kit::List(body, ShopListHeight::Shortest);
    auto& fit = root.Add<ShopListHeight>();
    fit.Screen = root.Require<RectTransform>();
    fit.List = list.Parent()->Require<LayoutElement>();
    auto& scroll = list.Parent()->Require<ScrollView>();
    auto& autoScroll = list.Parent()->Add<AutoScrollView>();
    autoScroll.ScrollArea = scroll;
    view.AutoScroll = autoScroll;
    list.Require<ColumnLayout>().Spacing = kit::Size::Step * 2;
    list.Require<ColumnLayout>().Padding = {kit::Size::Step * 2, kit::Size::Step * 2, kit::Size::Step * 2,
                                            kit::Size::Step * 4};

    view.OfferParent = Section(list, "Offers", ShopEntry::Offers, &view.OfferCategory);
    // OfferCategorySystem switches the heading on when there is an offer.
    view.OfferCategory->SetActive(false);

    view.GemPackParent = Section(list, "Gems", ShopEntry::GemPacks, nullptr, true);

    // Stands before the heading of the instant cash and not after it. Between heading and section
    // it would be the previous sibling, and the scroll would miss the heading.
    SceneObject& tutorial = list.CreateChild("Tutorial");
    tutorial.Add<RectTransform>();
    auto& hint = tutorial.Add<ShopTutorialView>();
    hint.Tutorial = tutorial.Add<TutorialView>();
    auto& hintColumn = tutorial.Add<ColumnLayout>();
    hintColumn.ControlChildWidth = hintColumn.ControlChildHeight = hintColumn.ExpandChildWidth = true;
    kit::SetTextColour(kit::Paragraph(tutorial, "A gift from the house: your first instant cash is free!"),
                       kit::Palette::Header);
    tutorial.SetActive(false);

    view.InstantCashParent = Section(list, "Instant cash and boosts", ShopEntry::InstantCash, nullptr);
    view.ChestsParent = Section(list, "Chests", ShopEntry::Chests, nullptr);
    // The shop sells no tickets: the section stays empty and takes no room.
    SceneObject& adTickets = list.CreateChild("AdTicketParent");
    adTickets.Add<RectTransform>();
    adTickets.Add<ShopTag>().Tag = ShopEntry::AdTicket;
    view.AdTicketParent = adTickets;
}

void BuildPurchaseNotPossiblePopup(SceneObject& root)
{
    auto& view = root.Add<PurchaseNotPossibleViewOld>();
    SceneObject& body = kit::GamePopup(root, "Not right now");
    kit::Paragraph(body, "The store cannot take this purchase at the moment. Please try again later.");
    // PurchaseNotPossibleViewOld::Link uses this button without a null test, so the builder must
    // set it.
    view.AcceptButton = kit::Button(kit::Row(body), "Okay", kit::Tone::Go);
}

// One call also covers the entries and offers that appear inside the shop. It has to come before
// the first OpenShop, which asks for ShopViewTemplate by name.
void RegisterShopTemplates(Engine& engine)
{
    RegisterTemplate(engine, ShopViewTemplate, BuildShopView);
    RegisterTemplate(engine, PurchaseNotPossibleViewOld::TemplateName, BuildPurchaseNotPossiblePopup);
    RegisterShopEntryTemplates(engine);
    RegisterOfferTemplates(engine);
}

} // namespace brindle

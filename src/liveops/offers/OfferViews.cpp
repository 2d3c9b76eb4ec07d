/*
 * Shows offers in four forms: a card in the shop, a bubble on the restaurant screen, a popup, and
 * a fixed card for the permanent multiplier. The build functions near the end put the scene
 * objects together and store references to them in the view components, and RegisterOfferTemplates
 * makes them available by name. When a view is linked or set up, it fills those parts from the
 * offer's config record and the product entity. Bubble and popup have an entity of their own and
 * show another, the offer, so they hold it in a retained reference and check that it is still
 * enabled before changing it. HideView and OfferPopupView::OnHidden make the views follow the
 * offer's Hidden flag.
 */
#include "liveops/offers/OfferViews.h"

#include "economy/currency/CoinExtension.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/popups/PopupExtensions.h"
#include "framework/timers/RemainingSecondsViewOld.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/offers/OfferFeature.h"
#include "liveops/shop/ShopCards.h"
#include "liveops/shop/ShopViews.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/config/EventConfig.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/IShopConfig.h"
#include "model/config/OfferConfig.h"

#include <fmt/format.h>

namespace brindle
{

namespace
{

std::shared_ptr<Sprite> SpriteOf(Engine& engine, const AssetRef<Sprite>& icon)
{
    // An icon without a path means no picture and gives null instead of a lookup with an empty
    // path.
    return icon.Path.empty() ? nullptr : GameAssets::Of(engine).Sprite(icon);
}

// The running event's emblem on an event offer's picture.
void DecorateForEvent(Contexts& contexts, const GameEntity& offer, OfferVisual& visual)
{
    // In these cases the emblem is left as it is, which is switched off on a newly made view.
    if (!offer.hasOfferType() || offer.offerType().Value != OfferType::Event || !contexts.game.isActiveEvent())
        return;
    visual.SetEventDecoration(
        SpriteOf(visual.Engine(), EventBadgeExtensions::GetCurrentEventAssets(contexts.game).Icon));
}

} // namespace

UiEntity& OfferExtensions::OpenOfferPopup(Contexts& contexts, GameEntity& offer)
{
    UiEntity& popup = contexts.ui.CreateEntity();
    // Has to be on the popup entity before the view is set up, because OfferPopupView::Setup gets
    // its offer from here.
    popup.AddIapRef(GameEntityRef(offer));
    UiEntityExtensions::AddViewFromTemplate(contexts, popup, Template(std::string(OfferPopupView::TemplateName)));
    popup.isCleanupOnExit(true);
    PopupExtensions::OpenPopup(contexts, popup, false);
    return popup;
}

void OfferVisual::OnCreated()
{
    // The emblem starts switched off, and SetEventDecoration is what turns it on, so offers of
    // other types show none.
    if (EventImage)
        EventImage->Object().SetActive(false);
}

void OfferVisual::SetOfferDecoration(std::shared_ptr<Sprite> sprite)
{
    if (OfferImage)
        OfferImage->SetSprite(std::move(sprite));
}

void OfferVisual::SetEventDecoration(std::shared_ptr<Sprite> sprite)
{
    if (!EventImage)
        return;
    // The sprite goes in before the object is switched on, so the emblem does not appear with an
    // old picture.
    EventImage->SetSprite(std::move(sprite));
    EventImage->Object().SetActive(true);
}

std::string OfferRewardsView::Describe(const GameEntity& reward)
{
    // The kind's picture stands beside the number.
    const double amount = reward.hasRewardAmount() ? reward.rewardAmount().Value : 0.0;
    // Tickets and chests are counted in whole pieces: an amount of 3.0 becomes "3", where
    // to_string on the double would give "3.000000". A fraction is cut off, and a missing amount
    // reads "0".
    if (reward.isAdTicketReward() || reward.isChestReward())
        return std::to_string(static_cast<int>(amount));
    if (reward.isGemReward())
        return CoinExtension::FormatValue(amount, false, CurrencyType::Gems);
    // A kind of reward without a case above shows dashes instead of a number that might mislead.
    return "--";
}

namespace
{

std::shared_ptr<Sprite> PictureOf(Engine& engine, GameContext& game, const GameEntity& reward)
{
    if (reward.isChestReward() && game.hasShopConfig())
    {
        // A chest without a type is looked up as type 0. If no pack has the type, the code goes on
        // to the currency tests below.
        const int type = reward.hasEquipmentChestType() ? reward.equipmentChestType().Value : 0;
        for (const ChestPackData& pack : game.shopConfig().Value->ChestPacks())
            if (pack.Id == type)
                return SpriteOf(engine, pack.Icon);
    }
    if (!game.hasCurrencyConfig())
        return nullptr;
    if (reward.isGemReward())
        return SpriteOf(engine, game.currencyConfig().Value->PremiumCoin());
    if (reward.isAdTicketReward())
        return SpriteOf(engine, game.currencyConfig().Value->AdTicket());
    return nullptr;
}

} // namespace

void OfferRewardsView::Init(GameEntity& holder)
{
    if (!RewardParent || !holder.hasRewards())
        return;
    // Init runs again whenever the view is given an offer, so the entries of the previous one are
    // removed before new ones are added.
    for (SceneObject* child : RewardParent->Children())
        child->Destroy();
    for (const GameEntityRef& ref : holder.rewards().Value)
    {
        const GameEntity* reward = ref.Entity();
        // A reference whose reward entity no longer exists is left out of the row.
        if (!reward)
            continue;
        Text& label = ShopCards::Amount(*RewardParent, PictureOf(Engine(), Contexts::sharedInstance().game, *reward),
                                        Describe(*reward), kit::Size::Step * 12, EntryTint);
        // Amount hands back only the label, so the entry around it is reached as the label's
        // parent.
        label.Object().Parent()->SetName("OfferRewardEntryView");
    }
}

void HideView::Setup(Contexts& contexts, GameEntity& parent)
{
    // Has to come before the base setup, which binds the new parent: Release needs the old one to
    // take the listeners off. Without it, a reused view would go on following its former offer as
    // well.
    Release();
    EntityChildView::Setup(contexts, parent);
    parent.AddHiddenListener(Weak<IHiddenListener>(this));
    parent.AddHiddenRemovedListener(Weak<IHiddenRemovedListener>(this));
    // The listeners report changes only, so the state at this moment has to be applied by hand.
    Apply();
}

void HideView::Apply()
{
    if (!_parentEntity)
        return;
    const GameEntity& parent = Entity();
    Object().SetActive(parent.IsEnabled() && !parent.isHidden());
}

void HideView::Release()
{
    // By now the parent may be destroyed or its listener component gone, so both are checked
    // before anything is removed. This also covers the first Setup, when there is no parent yet.
    if (GameEntity* parent = _parentEntity.Get(); parent && parent->IsEnabled())
    {
        if (parent->hasHiddenListener())
            parent->RemoveHiddenListener(*this);
        if (parent->hasHiddenRemovedListener())
            parent->RemoveHiddenRemovedListener(*this);
    }
}

void HideView::OnDestroyed(GameEntity& entity)
{
    // The listeners are taken off while the parent reference is still there for Release to use.
    Release();
    EntityChildView::OnDestroyed(entity);
}

void OfferViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    // Name, badge, colour and picture come from the config record, while countdown, rewards and
    // purchase work on the entity. A product without exactly one record throws here.
    const OfferConfig& offer = OfferExtensions::GetOfferConfig(contexts.game, entity.iapId().Value);
    BackgroundImage->SetTint(offer.BackgroundColor);
    Visual->SetOfferDecoration(SpriteOf(Engine(), offer.DecorationImage));
    Title->SetText(offer.Name);
    BadgeText->SetText(offer.Badge);
    RemainingSeconds->Init(entity);
    RewardView->Init(entity);
    DecorateForEvent(contexts, entity, *Visual);
    Purchase->Setup(entity);
}

void OfferBubbleViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    GameEntity& offer = entity.assignedIap().Value.Get();
    // The click handler and OnDestroyed need the offer long after Link has returned, and by then
    // it may have been destroyed.
    _offer = ecs::Retained<GameEntity>(offer);
    const OfferConfig& config = OfferExtensions::GetOfferConfig(contexts.game, offer.iapId().Value);
    Visual->SetOfferDecoration(SpriteOf(Engine(), config.DecorationImage));
    RemainingSeconds->Init(offer);
    DecorateForEvent(contexts, offer, *Visual);
    // Added on the first link and used again when the view is linked to another bubble, so there
    // is one HideView per object.
    if (!Hide)
        Hide = Object().Add<HideView>();
    // The parent given here is the offer and not the bubble entity, because it is the offer that
    // gets hidden.
    Hide->Setup(contexts, offer);
    // A view linked a second time would otherwise open a popup for each listener it had gathered.
    OpenOfferButton->RemoveAllListeners();
    OpenOfferButton->AddClickListener([this] {
        GameEntity* live = _offer.Get();
        // The tap can come much later than the link, so everything is checked anew: the view is
        // still bound, and the offer is alive and on sale.
        if (IsBound() && live && live->IsEnabled() && !live->isHidden())
            OfferExtensions::OpenOfferPopup(LinkedContexts(), *live);
    });
}

void OfferBubbleViewOld::OnDestroyed(GameEntity& entity)
{
    if (GameEntity* offer = _offer.Get(); offer && offer->IsEnabled())
    {
        // Lets OfferBubbleSystem make a new bubble for this offer, for example after the next
        // restaurant is entered.
        offer->hasBubble(false);
        // Link set this view up by hand with the offer as its parent, so it is also told by hand,
        // and with the offer instead of the bubble's entity.
        if (Hide)
            Hide->OnDestroyed(*offer);
    }
    // Let go only after the offer has been used above.
    _offer.Reset();
    if (OpenOfferButton)
        OpenOfferButton->RemoveAllListeners();
    EntityViewOld::OnDestroyed(entity);
}

void OfferPopupView::Setup()
{
    GameEntity& offer = Entity().iapRef().Value.Get();
    _offer = ecs::Retained<GameEntity>(offer);
    // Only the hiding is listened for: the popup closes with the offer and does not come back when
    // the offer does.
    offer.AddHiddenListener(Weak<IHiddenListener>(this));
    const OfferConfig& config = OfferExtensions::GetOfferConfig(LinkedContexts().game, offer.iapId().Value);
    Visual->SetOfferDecoration(SpriteOf(Engine(), config.DecorationImage));
    RewardView->Init(offer);
    RemainingSeconds->Init(offer);
    Title->SetText(config.Name);
    BadgeText->SetText(config.Badge);
    // The purchase view is added to the button at the first setup and found there at later ones,
    // so a button does not get two of them.
    auto& purchase = BuyButton->Object().Get<IapButtonView>() ? *BuyButton->Object().Get<IapButtonView>()
                                                              : BuyButton->Object().Add<IapButtonView>();
    // The button and label have to be in place before Setup, which connects them to the offer.
    purchase.BuyButton = BuyButton;
    purchase.PriceLabel = PriceLabel;
    purchase.Setup(offer);
    // Kept so that OnHidden and Cleanup can release the purchase view.
    _purchase = purchase;
    DecorateForEvent(LinkedContexts(), offer, *Visual);
}

void OfferPopupView::OnHidden(GameEntity&)
{
    // Bought or run out: the popup closes and its button sells nothing more.
    if (Entity().IsEnabled())
        Entity().isOpen(false);
    // The popup's entity is only marked as not open above, so the listener and the button are
    // released here without waiting for Cleanup.
    RemoveListeners();
    if (IapButtonView* purchase = _purchase.Get())
        purchase->Cleanup();
    if (BuyButton)
        BuyButton->RemoveAllListeners();
}

void OfferPopupView::RemoveListeners()
{
    if (GameEntity* offer = _offer.Get(); offer && offer->IsEnabled() && offer->hasHiddenListener())
        offer->RemoveHiddenListener(*this);
    // OnHidden and Cleanup can both come here for one popup; after the reset the second call finds
    // no offer and does nothing.
    _offer.Reset();
}

void OfferPopupView::Cleanup()
{
    UiEntityView::Cleanup();
    // A popup the player closes while the offer is still on sale does not pass through OnHidden,
    // so the listener on the offer has to be removed here too.
    RemoveListeners();
    if (IapButtonView* purchase = _purchase.Get())
        purchase->Cleanup();
}

void PermanentMultiplierOfferViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    Purchase->Setup(entity);
}

namespace
{

// Room for the picture, a button's height and six steps of space. The columns inside the cards
// take four steps less, and both must use the same figure to line up.
constexpr float OfferCardHeight = ShopCards::IconSize + kit::Size::ButtonHeight + kit::Size::Step * 6;

// The column of a card's picture over its price.
SceneObject& LeftColumn(SceneObject& card)
{
    SceneObject& left = card.CreateChild("Left");
    left.Add<RectTransform>();
    auto& size = left.Add<LayoutElement>();
    size.PreferredWidth = ShopCards::PriceWidth;
    size.PreferredHeight = OfferCardHeight - kit::Size::Step * 4;
    auto& column = left.Add<ColumnLayout>();
    column.Spacing = kit::Size::Step;
    column.ChildAlignment = {0.5f, 0.5f};
    column.ControlChildHeight = true;
    return left;
}

// The picture of an offer, with room for the event's emblem in its corner.
OfferVisual& Visual(SceneObject& parent, float size)
{
    SceneObject& frame = parent.CreateChild("OfferVisual");
    frame.Add<RectTransform>().SetSizeDelta({size, size});
    auto& element = frame.Add<LayoutElement>();
    element.PreferredWidth = element.PreferredHeight = size;
    auto& visual = frame.Add<OfferVisual>();
    // The picture sits on an object of its own that fills the frame, so the emblem added after it
    // can lie over its corner.
    UiImage& picture = ShopCards::Picture(frame, size);
    picture.Object().Require<RectTransform>().FillParent();
    visual.OfferImage = picture;
    SceneObject& emblem = frame.CreateChild("Event");
    auto& emblemRect = emblem.Add<RectTransform>();
    // Anchors and pivot share one corner, so the emblem grows inward from it. At 0.4 of the size,
    // a picture 100 wide gets an emblem 40 wide.
    emblemRect.SetAnchors({1, 1}, {1, 1});
    emblemRect.SetPivot({1, 1});
    emblemRect.SetSizeDelta({size * 0.4f, size * 0.4f});
    auto& emblemImage = emblem.Add<UiImage>();
    emblemImage.SetPreserveAspect(true);
    // Taps on the emblem go through to what lies beneath, which matters in the bubble, where the
    // picture lies on the button's face.
    emblemImage.SetRaycastTarget(false);
    visual.EventImage = emblemImage;
    emblem.SetActive(false);
    return visual;
}

RemainingSecondsViewOld& Countdown(SceneObject& parent, const Color& colour)
{
    Text& text = ShopCards::Line(parent, "", kit::Size::Text, colour, kit::Size::Text + kit::Size::Step);
    // The countdown component lives on the label's own object and writes into that label; {0}
    // marks the place of the time.
    auto& countdown = text.Object().Add<RemainingSecondsViewOld>();
    countdown.TimerText = text;
    countdown.Text = "Ends in {0}";
    countdown.TextColor = colour;
    countdown.TimeColor = colour;
    return countdown;
}

OfferRewardsView& Rewards(SceneObject& parent, float height)
{
    SceneObject& row = parent.CreateChild("Rewards");
    row.Add<RectTransform>();
    row.Add<LayoutElement>().PreferredHeight = height;
    auto& layout = row.Add<RowLayout>();
    layout.Spacing = kit::Size::Step;
    layout.ChildAlignment = {0.0f, 0.5f};
    layout.ControlChildWidth = layout.ControlChildHeight = true;
    auto& view = row.Add<OfferRewardsView>();
    // The row is its own parent for entries. Init destroys only the children, so the view on the
    // row itself remains.
    view.RewardParent = row;
    return view;
}

void BuildOfferCard(SceneObject& root)
{
    root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = OfferCardHeight;
    auto& view = root.Add<OfferViewOld>();
    SceneObject& card = ShopCards::Row(root, "Card", kit::Palette::Inset);
    card.Require<RectTransform>().FillParent();
    view.BackgroundImage = card.Require<UiImage>();
    SceneObject& left = LeftColumn(card);
    view.Visual = Visual(left, ShopCards::IconSize);
    SceneObject& texts = ShopCards::Texts(card);
    // The same height as LeftColumn sets, so that the two halves of the card match.
    texts.Require<LayoutElement>().PreferredHeight = OfferCardHeight - kit::Size::Step * 4;
    view.BadgeText = ShopCards::Line(texts, "", kit::Size::SmallestText, kit::Palette::White, kit::Size::Text);
    view.Title =
        ShopCards::Line(texts, "", kit::Size::ButtonText, kit::Palette::White, kit::Size::ButtonText + kit::Size::Step);
    view.RewardView = Rewards(texts, kit::Size::Text + kit::Size::Step * 3);
    view.RemainingSeconds = Countdown(texts, kit::Palette::White);
    BeveledViewButton& buy = ShopCards::PriceButton(left, "Buy", kit::Tone::Go);
    // The card has its purchase view from the start, and OfferViewOld::Link only has to set it up
    // with the entity.
    auto& purchase = buy.Object().Add<IapButtonView>();
    purchase.BuyButton = buy;
    purchase.PriceLabel = ShopCards::LabelOf(buy);
    view.Purchase = purchase;
    // A timed offer that is off sale takes no room in the shop.
    root.Add<HideView>();
}

void BuildOfferBubble(SceneObject& root)
{
    // As wide as a place down the side of the restaurant screen, three of them to its column.
    constexpr float width = kit::Size::ButtonHeight + kit::Size::Step * 2;
    constexpr float height = kit::Size::ButtonHeight + kit::Size::Step;
    root.Add<RectTransform>().SetSizeDelta({width, height});
    auto& element = root.Add<LayoutElement>();
    element.PreferredWidth = width;
    element.PreferredHeight = height;
    auto& view = root.Add<OfferBubbleViewOld>();
    BeveledViewButton& button =
        kit::IconButton(root, "Offer", "ui/icons/star.svg", kit::Tone::Cash, kit::Size::ButtonHeight - kit::Size::Step);
    auto& buttonRect = button.Object().Require<RectTransform>();
    buttonRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    buttonRect.SetPivot({0.5f, 1});
    view.OpenOfferButton = button;
    // The button is made with a star, which is switched off to make room for the offer's picture.
    // "Face" and "Icon" have to match the names kit::IconButton gives its parts, because the
    // objects found are used directly.
    SceneObject& face = *button.Object().Find("Face");
    face.Find("Icon")->SetActive(false);
    OfferVisual& visual = Visual(face, kit::Size::Step * 8);
    auto& visualRect = visual.Object().Require<RectTransform>();
    visualRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.Visual = visual;
    SceneObject& timer = root.CreateChild("Timer");
    auto& timerRect = timer.Add<RectTransform>();
    // The anchors span the full width of the root, so a width of 0 in the size delta means exactly
    // as wide as the root.
    timerRect.SetAnchors({0, 0}, {1, 0});
    timerRect.SetPivot({0.5f, 0});
    timerRect.SetSizeDelta({0, kit::Size::SmallestText + kit::Size::Step});
    auto& pill = timer.Add<UiImage>();
    pill.SetRounded(kit::Size::Step * 2);
    pill.SetTint(kit::Palette::Ink);
    pill.SetRaycastTarget(false);
    Text& text = ShopCards::Line(timer, "", kit::Size::SmallestText, kit::Palette::White, 0);
    text.Object().Require<RectTransform>().FillParent();
    text.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    auto& countdown = text.Object().Add<RemainingSecondsViewOld>();
    countdown.TimerText = text;
    // The whole pill is handed over as the background, not just the label inside it. Unlike in
    // Countdown, no wording is set, so the view keeps its default text in this narrow space.
    countdown.Background = Weak<SceneObject>(&timer);
    countdown.TextColor = countdown.TimeColor = kit::Palette::White;
    view.RemainingSeconds = countdown;
}

void BuildOfferPopup(SceneObject& root)
{
    auto& view = root.Add<OfferPopupView>();
    SceneObject& body = kit::UiPopup(root, "Special offer", {.DestroyOnClose = true});
    view.Title = kit::Title(body, "");
    SceneObject& top = kit::Row(body);
    // The row and the picture in it use the same factor of 1.6; if one is changed, the other has
    // to follow.
    top.Require<LayoutElement>().PreferredHeight = ShopCards::IconSize * 1.6f;
    view.Visual = Visual(top, ShopCards::IconSize * 1.6f);
    view.BadgeText = kit::Paragraph(body, "");
    kit::SetTextColour(*view.BadgeText, kit::Palette::Header);
    view.BadgeText->Object().Add<LayoutElement>().PreferredHeight = kit::Size::Text + kit::Size::Step;
    view.RewardView = Rewards(body, kit::Size::ButtonText + kit::Size::Step * 2);
    // Rewards lines its entries up on the left for the shop card; in the popup they are centred.
    view.RewardView->Object().Require<RowLayout>().ChildAlignment = {0.5f, 0.5f};
    // Init reads the tint while it makes the entries, so it has to be set before the popup is
    // given its offer.
    view.RewardView->EntryTint = kit::Palette::Inset;
    view.RemainingSeconds = Countdown(body, kit::Palette::Ink);
    view.RemainingSeconds->TimerText->SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    BeveledViewButton& buy = kit::Button(kit::Row(body), "Buy", kit::Tone::Go);
    // No purchase view is added here, since OfferPopupView::Setup does that when it knows the
    // offer.
    view.BuyButton = buy;
    view.PriceLabel = ShopCards::LabelOf(buy);
}

// The texts and picture of this card are fixed and not read from a config record or the entity.
// The promise of double sales therefore has to be changed together with the multiplier of 2 in
// OfferFeature.cpp.
void BuildPermanentMultiplierCard(SceneObject& root)
{
    root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = OfferCardHeight;
    auto& view = root.Add<PermanentMultiplierOfferViewOld>();
    SceneObject& card = ShopCards::Row(root, "Card", kit::Palette::Header);
    card.Require<RectTransform>().FillParent();
    SceneObject& left = LeftColumn(card);
    UiImage& icon = ShopCards::Picture(left, ShopCards::IconSize);
    icon.SetSprite(GameAssets::Of(root.Engine()).Sprite("icons/shop/boost-forever.svg"));
    SceneObject& texts = ShopCards::Texts(card);
    texts.Require<LayoutElement>().PreferredHeight = OfferCardHeight - kit::Size::Step * 4;
    ShopCards::Line(texts, "For good", kit::Size::SmallestText, kit::Palette::White, kit::Size::Text);
    ShopCards::Line(texts, "Double sales forever", kit::Size::ButtonText, kit::Palette::White,
                    kit::Size::ButtonText + kit::Size::Step);
    Text& more = kit::Paragraph(texts, "Twice the cash for every sale, everywhere.");
    more.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    kit::SetTextColour(more, kit::Palette::White);
    BeveledViewButton& buy = ShopCards::PriceButton(left, "Buy", kit::Tone::Go);
    auto& purchase = buy.Object().Add<IapButtonView>();
    purchase.BuyButton = buy;
    purchase.PriceLabel = ShopCards::LabelOf(buy);
    view.Purchase = purchase;
}

} // namespace

void RegisterOfferTemplates(Engine& engine)
{
    // Each builder is tied to the template name of the view it puts on the root, so a view is
    // found under the same name it is asked for. This has to happen before the first offer view or
    // popup is made.
    RegisterTemplate(engine, OfferViewOld::TemplateName, BuildOfferCard);
    RegisterTemplate(engine, OfferBubbleViewOld::TemplateName, BuildOfferBubble);
    RegisterTemplate(engine, OfferPopupView::TemplateName, BuildOfferPopup);
    RegisterTemplate(engine, PermanentMultiplierOfferViewOld::TemplateName, BuildPermanentMultiplierCard);
}

} // namespace brindle

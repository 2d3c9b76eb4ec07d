/*
 * Builds the shop's entries and the chest info popup, and connects them to game entities. The
 * Build functions create the scene objects and fill the fields of the view on the root;
 * RegisterShopEntryTemplates puts each of them under its template name. A view's Link or Setup
 * comes later, relies on those fields, writes texts and pictures from the entity and the configs,
 * and adds the listeners. A press stores flags or a screen position on the entity. The chest
 * entry's info button opens the popup through a new UI entity that refers to the chest pack.
 */
#include "liveops/shop/ShopEntryViews.h"

#include "economy/currency/CoinExtension.h"
#include "economy/skills/SkillTimerView.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/popups/PopupExtensions.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/shop/ShopCards.h"
#include "liveops/shop/ShopViews.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IEquipmentChestConfig.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/IShopConfig.h"
#include "model/config/equipment/EquipmentChestConfigData.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <fmt/format.h>
#include <stdexcept>

namespace brindle
{

namespace
{

// An icon without a path gives no sprite, and the assets are not asked for it.
std::shared_ptr<Sprite> SpriteOf(Engine& engine, const AssetRef<Sprite>& icon)
{
    if (icon.Path.empty())
        return nullptr;
    return GameAssets::Of(engine).Sprite(icon);
}

// Searches by id, since a chest type is not a position in the list, unlike the gem, cash and boost
// ids used further down. An unknown type throws, so the reference returned always points into the
// config.
const ChestPackData& ChestPackOf(GameContext& game, int chestType)
{
    for (const ChestPackData& pack : game.shopConfig().Value->ChestPacks())
        if (pack.Id == chestType)
            return pack;
    throw std::out_of_range(fmt::format("the shop sells no chest of type {}", chestType));
}

// The same search in the equipment config, which knows what a chest holds; the shop config knows
// its name and icon. A chest on sale therefore needs an entry with the same id in both.
const EquipmentChestData& ChestDataOf(GameContext& game, int chestType)
{
    for (const EquipmentChestData& chest : game.equipmentChestConfig().Value->Data().Chests)
        if (chest.Id == chestType)
            return chest;
    throw std::out_of_range(fmt::format("there is no equipment chest of type {}", chestType));
}

// Stores where the pressed picture stands, for the reward to fly from there.
void RememberPress(ViewButton& button, const Weak<UiImage>& icon, const ecs::Retained<GameEntity>& entity)
{
    // The listener holds its own handles to the icon and the entity and does not capture the view.
    // If the entity is gone or disabled, or the icon no longer exists, the press stores nothing.
    button.AddClickListener([icon, entity] {
        GameEntity* pack = entity.Get();
        if (pack && pack->IsEnabled() && icon)
            pack->ReplaceScreenPosition(ShopExtensions::ScreenPositionOf(icon->Object()));
    });
}

} // namespace

// The pack's id is its position in the config's list, and at() throws if it lies outside. The
// reward amount is read without a check, so the entity must have it before it is linked.
void GemPackageViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    const auto& packs = contexts.game.shopConfig().Value->GemPacks();
    const int id = entity.gemPack().Id;
    Icon->SetSprite(SpriteOf(Engine(), packs.at(std::size_t(id)).Icon));
    Amount->SetText(CoinExtension::FormatValue(entity.rewardAmount().Value, false, CurrencyType::Gems));
    Purchase->Setup(entity);
    RememberPress(*Button, Icon, _linkedEntity);
}

void InstantCashPackageViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    const auto& packs = contexts.game.shopConfig().Value->InstantCashPacks();
    Icon->SetSprite(SpriteOf(Engine(), packs.at(std::size_t(entity.instantCashPack().Id)).Icon));
    // Unlike a gem pack, a cash pack may be linked before its amount is known. The label then
    // stays blank until OnRewardAmount fills it, and later changes arrive the same way.
    entity.AddRewardAmountListener(Weak<IRewardAmountListener>(this));
    Amount->SetText(entity.hasRewardAmount()
                        ? CoinExtension::FormatValue(entity.rewardAmount().Value, false, CurrencyType::Cash)
                        : "");
    Price->Setup(contexts, entity);
    RememberPress(*Button, Icon, _linkedEntity);
}

// Formats with the same arguments as Link, so the amount looks alike whether it was there from the
// start or came later.
void InstantCashPackageViewOld::OnRewardAmount(GameEntity&, double value)
{
    Amount->SetText(CoinExtension::FormatValue(value, false, CurrencyType::Cash));
}

// Prepares the free button, which stands in for the price button while the pack is the tutorial's
// gift. Old click listeners are dropped first, so setting up again does not make one tap count
// twice. The closing Update shows the right button at once, without waiting for the tutorial flag
// to change.
void InstantCashPackageTutorialButtonView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddTutorialListener(Weak<ITutorialListener>(this));
    entity.AddTutorialRemovedListener(Weak<ITutorialRemovedListener>(this));
    Button->RemoveAllListeners();
    Button->AddClickListener([this] {
        GameEntity& pack = Entity();
        // A second tap in the frame of the first finds the tutorial over.
        if (!pack.IsEnabled() || !pack.isTutorial() || pack.isClaim())
            return;
        // The position is stored before the flags are raised, so that whatever reacts to them
        // finds it in place. Without an icon the claim still goes through.
        if (Icon)
            pack.ReplaceScreenPosition(ShopExtensions::ScreenPositionOf(Icon->Object()));
        pack.isClaim(true);
        pack.isTryBuy(true);
    });
    Update();
}

// Shows either the free button or the price button, never both, since they fill the same slot. A
// disabled entity counts as one without a tutorial, so the price comes back.
void InstantCashPackageTutorialButtonView::Update()
{
    const bool tutorial = Entity().IsEnabled() && Entity().isTutorial();
    Object().SetActive(tutorial);
    if (PriceButton)
        PriceButton->SetActive(!tutorial);
}

void InstantCashTutorialView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    if (Tutorial)
        Tutorial->Init(entity);
}

// Undoes the Init from Setup, and does so before the base class handles the destroyed entity.
void InstantCashTutorialView::OnDestroyed(GameEntity& entity)
{
    if (Tutorial)
        Tutorial->Dispose();
    EntityChildView::OnDestroyed(entity);
}

// Fills the boost's texts and picture and follows its running state. The boost id is a position in
// the config's list, and at() throws if it lies outside. The factor is formatted once and used
// twice: alone on the badge, and before the caption in the title.
void BoostViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    const std::string factor =
        CoinExtension::FormatMultiplier(entity.multiplier().Value, MultiplierFormatType::XMultiplier, 2);
    MultiplierLabel->SetText(factor);
    Title->SetText(factor + " " + std::string(Caption));
    const auto& boosts = contexts.game.shopConfig().Value->Boosts();
    BoostIcon->SetSprite(SpriteOf(Engine(), boosts.at(std::size_t(entity.boostId().Value)).Icon));
    TimerView->Setup(entity);
    // Both the start and the end of these two states are listened to, because either can change
    // what the entry has to show.
    entity.AddApplyListener(Weak<IApplyListener>(this));
    entity.AddApplyRemovedListener(Weak<IApplyRemovedListener>(this));
    entity.AddDisabledListener(Weak<IDisabledListener>(this));
    entity.AddDisabledRemovedListener(Weak<IDisabledRemovedListener>(this));
    // The start button is the gem price button: a running boost shows none, so it cannot be paid for twice.
    Price->Setup(contexts, entity);
    // This listener spends nothing and does not start the boost; it plays the sound. A press that
    // the player cannot afford stays silent, as does one without an audio config or a clip.
    StartButton->AddClickListener([this] {
        if (!IsBound() || !Entity().isAffordable())
            return;
        GameContext& game = LinkedContexts().game;
        if (game.hasAudioConfig())
            if (auto clip = GameAssets::Of(Engine()).Clip(Engine(), game.audioConfig().Value->ActiveSkillSfx()))
                AudioHelper::PlayClip(LinkedContexts(), clip).AddVolume(0.9f);
    });
    Update();
}

// Tag and start button share one slot, and exactly one of them is shown. Without a bound entity
// there is no state to read, so both stay as they are.
void BoostViewOld::Update()
{
    if (!IsBound())
        return;
    const bool running = Entity().isApply();
    ActiveTag->SetActive(running);
    StartButton->Object().SetActive(!running);
}

// Draws on two configs for one chest type: the shop's pack gives name and icon, the equipment
// chest gives the number of items. An amount of 3 reads "3 Items". Either lookup throws for a type
// it does not know.
void ChestPackageViewOld::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    const int type = entity.equipmentChestType().Value;
    const ChestPackData& pack = ChestPackOf(contexts.game, type);
    Icon->SetSprite(SpriteOf(Engine(), pack.Icon));
    Name->SetText(pack.Name);
    ContentLabel->SetText(fmt::format("{0} Items", ChestDataOf(contexts.game, type).EquipmentAmount));
    Price->Setup(contexts, entity);
    InfoButton->RemoveAllListeners();
    InfoButton->AddClickListener([this] {
        if (!IsBound() || !Entity().IsEnabled())
            return;
        Contexts& live = LinkedContexts();
        Engine().Console().Log("Open Info");
        UiEntity& popup = live.ui.CreateEntity();
        // The reference must be on the popup's entity before the view is added, because
        // ChestInfoView::Setup reads it to find the chest. The popup is marked open last, when its
        // content can be reached.
        popup.AddChestRef(GameEntityRef(Entity()));
        UiEntityExtensions::AddViewFromTemplate(live, popup, Template(std::string(ChestInfoView::TemplateName)));
        popup.isOpen(true);
    });
}

// A value outside the four rarities falls through the switch and gives an empty name.
std::string_view ShopEntryExtensions::RarityName(Rarity rarity)
{
    switch (rarity)
    {
    case Rarity::Common: return "Common";
    case Rarity::Rare: return "Rare";
    case Rarity::Epic: return "Epic";
    case Rarity::Legendary: return "Legendary";
    }
    return "";
}

// Takes a fraction, so 0.25 gives "25%". Fifteen significant digits hide the rounding noise of
// doubles: 0.9 - 0.6 comes to slightly more than 0.3, yet prints as "30%". The format also drops
// trailing zeros, while a real fraction such as 12.5 keeps its decimals.
std::string ShopEntryExtensions::FormatChance(double chance)
{
    return fmt::format("{:.15g}%", chance * 100.0);
}

// Without a rarity the card gets the default outline colour and no name. With a rarity but no
// equipment config it still gets its name, in the default colour. The colours are looked up by the
// enum's value, so the config's list has to follow the order of the enum.
void CardInfoView::SetRarity(Contexts& contexts, std::optional<Rarity> rarity)
{
    Color colour = OutlineDefaultColor;
    if (rarity && contexts.game.hasEquipmentConfig())
        colour = contexts.game.equipmentConfig().Value->Config().RarityColors.at(std::size_t(*rarity));
    for (auto& image : RarityImages)
        if (image)
            image->SetTint(colour);
    for (auto& label : RarityLabels)
        if (label)
            kit::SetTextColour(*label, colour);
    RarityLabel->SetText(rarity ? std::string(ShopEntryExtensions::RarityName(*rarity)) : "");
}

void CardInfoView::SetChance(double chance)
{
    ChanceLabel->SetText(ShopEntryExtensions::FormatChance(chance));
}

namespace
{

// Builds one line of the chest info popup: a swatch, the rarity's name and its chance. Name and
// chance start out empty, and ChestInfoView::Setup fills them through SetRarity and SetChance.
CardInfoView& BuildCard(SceneObject& parent)
{
    SceneObject& card = parent.CreateChild("Card");
    card.Add<RectTransform>();
    card.Add<LayoutElement>().PreferredHeight = kit::Size::ButtonHeight;
    auto& view = card.Add<CardInfoView>();
    view.OutlineDefaultColor = kit::Palette::Disabled;
    auto& face = card.Add<UiImage>();
    face.SetRounded(kit::Size::ButtonCorner);
    face.SetTint(kit::Palette::Inset);
    face.SetRaycastTarget(false);
    auto& row = card.Add<RowLayout>();
    row.Padding = {kit::Size::Step * 3, kit::Size::Step * 3, kit::Size::Step, kit::Size::Step};
    row.Spacing = kit::Size::Step * 2;
    row.ChildAlignment = {0.0f, 0.5f};
    row.ControlChildWidth = row.ControlChildHeight = true;
    SceneObject& gem = card.CreateChild("Mark");
    gem.Add<RectTransform>();
    auto& mark = gem.Add<LayoutElement>();
    mark.PreferredWidth = mark.PreferredHeight = kit::Size::Step * 5;
    auto& markImage = gem.Add<UiImage>();
    // Half of the swatch's five steps, which makes it a circle.
    markImage.SetRounded(kit::Size::Step * 2.5f);
    markImage.SetRaycastTarget(false);
    view.RarityImages.emplace_back(&markImage);
    SceneObject& texts = ShopCards::Texts(card);
    // Texts sizes its column for a full shop row. This card is as low as a button, so the height
    // is set again: the button's height less one step of padding above and below.
    texts.Require<LayoutElement>().PreferredHeight = kit::Size::ButtonHeight - kit::Size::Step * 2;
    // The swatch carries the rarity's colour; its name stays in ink, since pale rarities vanish on the inset.
    view.RarityLabel = ShopCards::Line(texts, "", kit::Size::ButtonText, kit::Palette::Ink, kit::Size::ButtonText);
    SceneObject& chance = card.CreateChild("Chance");
    chance.Add<RectTransform>();
    auto& chanceSize = chance.Add<LayoutElement>();
    chanceSize.PreferredWidth = kit::Size::Step * 16;
    chanceSize.PreferredHeight = kit::Size::ButtonText;
    view.ChanceLabel = ShopCards::Line(chance, "", kit::Size::ButtonText, kit::Palette::Ink, kit::Size::ButtonText);
    // The slot has no layout of its own, so the line is stretched over it by its rect. The slot's
    // fixed width and the right alignment make the chances of all cards end at the same edge.
    view.ChanceLabel->Object().Require<RectTransform>().FillParent();
    view.ChanceLabel->SetAlign(TextAlign::Right, TextVerticalAlign::Middle);
    return view;
}

} // namespace

// Fills the popup from the chest pack that its entity refers to, with one card per entry of the
// chest's chances. An entry's position is its rarity, so the config must list them in the order of
// the enum.
void ChestInfoView::Setup()
{
    GameContext& game = LinkedContexts().game;
    const GameEntity& pack = Entity().chestRef().Value.Get();
    const int type = pack.equipmentChestType().Value;
    Tile->SetText(ChestPackOf(game, type).Name);
    const EquipmentChestData& chest = ChestDataOf(game, type);
    // The authored chances are cumulative, from Common up.
    double previous = 0.0;
    for (std::size_t rarity = 0; rarity < chest.Chances.size(); ++rarity)
    {
        CardInfoView& card = BuildCard(*CardsParent);
        card.SetRarity(LinkedContexts(), static_cast<Rarity>(rarity));
        // A card shows the difference to the entry before it. Chances of 0.6, 0.9 and 1.0 become
        // 60%, 30% and 10%.
        card.SetChance(chest.Chances[rarity] - previous);
        previous = chest.Chances[rarity];
    }
}

// Reads the cards from the scene instead of keeping a list of them, and passes over children that
// are no cards. Before the parent is set the result is empty.
std::vector<CardInfoView*> ChestInfoView::Cards() const
{
    std::vector<CardInfoView*> cards;
    if (CardsParent)
        for (SceneObject* child : CardsParent->Children())
            if (auto* card = child->Get<CardInfoView>())
                cards.push_back(card);
    return cards;
}

namespace
{

// Turns a button into a gem price button. It has to come from CurrencyPriceButton, which adds the
// "Currency" picture looked up here. Each call adds another component, so a button should pass
// through once.
GemButtonView& GemPrice(BeveledViewButton& button)
{
    auto& price = button.Object().Add<GemButtonView>();
    price.Button = button;
    price.PriceLabel = ShopCards::LabelOf(button);
    price.CurrencyIcon = button.Object().Find("Face/Currency")->Require<UiImage>();
    return price;
}

// Builds the gem pack as a narrow cell with picture, amount and button in a column, not as a row
// card. It is bought through an IapButtonView instead of a gem price.
void BuildGemPackEntry(SceneObject& root)
{
    root.Add<RectTransform>();
    auto& view = root.Add<GemPackageViewOld>();
    auto& face = root.Add<UiImage>();
    face.SetRounded(kit::Size::ButtonCorner);
    face.SetTint(kit::Palette::Panel);
    face.SetRaycastTarget(false);
    auto& column = root.Add<ColumnLayout>();
    column.Padding = {kit::Size::Step, kit::Size::Step, kit::Size::Step * 2, kit::Size::Step * 2};
    column.Spacing = kit::Size::Step;
    column.ChildAlignment = {0.5f, 1.0f};
    column.ControlChildHeight = true;
    view.Icon = ShopCards::Picture(root, ShopCards::IconSize);
    view.Amount = ShopCards::Line(root, "", kit::Size::ButtonText, kit::Palette::Ink, kit::Size::ButtonText);
    view.Amount->SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    // The cell's width less the column's padding of one step on either side.
    view.Amount->Object().Require<LayoutElement>().PreferredWidth = GemPackCellWidth - kit::Size::Step * 2;
    BeveledViewButton& buy = ShopCards::PriceButton(root, "Buy", kit::Tone::Go);
    buy.Object().Require<LayoutElement>().PreferredWidth = GemPackCellWidth - kit::Size::Step * 3;
    view.Button = buy;
    auto& purchase = buy.Object().Add<IapButtonView>();
    purchase.BuyButton = buy;
    purchase.PriceLabel = ShopCards::LabelOf(buy);
    view.Purchase = purchase;
}

void BuildInstantCashEntry(SceneObject& root)
{
    root.Add<RectTransform>();
    auto& view = root.Add<InstantCashPackageViewOld>();
    SceneObject& card = ShopCards::Row(root, "Card", kit::Palette::Panel);
    card.Require<RectTransform>().FillParent();
    // The card is stretched over the root, so the root itself has to tell the list how high the
    // entry is.
    root.Add<LayoutElement>().PreferredHeight = ShopCards::RowHeight;
    view.Icon = ShopCards::Picture(card, ShopCards::IconSize);
    SceneObject& texts = ShopCards::Texts(card);
    ShopCards::Line(texts, "Instant cash", kit::Size::Text, kit::Palette::Header, kit::Size::Text + kit::Size::Step);
    view.Amount = ShopCards::Line(texts, "", kit::Size::Title, kit::Palette::Ink, kit::Size::Title + kit::Size::Step);

    // The slot keeps the price's place in the row. It has no layout, so the paid and the free
    // button can both fill it, one over the other, and swapping them does not move the texts.
    SceneObject& slot = card.CreateChild("Price");
    slot.Add<RectTransform>();
    auto& slotSize = slot.Add<LayoutElement>();
    slotSize.PreferredWidth = ShopCards::PriceWidth;
    slotSize.PreferredHeight = kit::Size::ButtonHeight;
    BeveledViewButton& buy = ShopCards::CurrencyPriceButton(slot, "Buy", kit::Tone::Gems, nullptr);
    buy.Object().Require<RectTransform>().FillParent();
    view.Button = buy;
    auto& price = GemPrice(buy);
    view.Price = price;

    BeveledViewButton& free = ShopCards::PriceButton(slot, "Free", kit::Tone::Go);
    free.Object().Require<RectTransform>().FillParent();
    auto& tutorial = free.Object().Add<InstantCashPackageTutorialButtonView>();
    tutorial.Button = free;
    tutorial.Icon = view.Icon;
    // Given to the free button's view so that its Update can hide the paid button while the free
    // one is shown.
    tutorial.PriceButton = buy.Object();

    // The pack's outline glows while it is the tutorial's gift.
    SceneObject& glow = root.CreateChild("TutorialGlow");
    auto& glowRect = glow.Add<RectTransform>();
    glowRect.FillParent();
    // Reaches half a step beyond the entry on every side. With the centre left unfilled, just the
    // outline is drawn.
    glowRect.SetOffsetMin({-kit::Size::Step * 0.5f, -kit::Size::Step * 0.5f});
    glowRect.SetOffsetMax({kit::Size::Step * 0.5f, kit::Size::Step * 0.5f});
    glow.Add<LayoutElement>().IgnoreLayout = true;
    auto& glowImage = glow.Add<UiImage>();
    glowImage.SetRounded(kit::Size::ButtonCorner);
    glowImage.SetFillCenter(false);
    glowImage.SetTint(kit::Palette::Go);
    glowImage.SetRaycastTarget(false);
    // The first sibling is drawn first, so the glow lies behind the card.
    glow.SetAsFirstSibling();
    auto& highlight = glow.Add<InstantCashTutorialView>();
    highlight.Tutorial = glow.Add<TutorialView>();
    glow.SetActive(false);
}

// Builds the boost's row: picture with badge, title over timer, and a slot that holds the start
// button and the "Running" tag. Link fills in the texts that are left empty here.
void BuildBoostEntry(SceneObject& root)
{
    root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = ShopCards::RowHeight;
    auto& view = root.Add<BoostViewOld>();
    SceneObject& card = ShopCards::Row(root, "Card", kit::Palette::Panel);
    card.Require<RectTransform>().FillParent();
    SceneObject& iconSlot = card.CreateChild("BoostIcon");
    iconSlot.Add<RectTransform>();
    auto& iconSize = iconSlot.Add<LayoutElement>();
    iconSize.PreferredWidth = iconSize.PreferredHeight = ShopCards::IconSize;
    view.BoostIcon = ShopCards::Picture(iconSlot, ShopCards::IconSize);
    view.BoostIcon->Object().Require<RectTransform>().FillParent();
    // The factor on a badge over the picture's corner.
    SceneObject& badge = iconSlot.CreateChild("Multiplier");
    auto& badgeRect = badge.Add<RectTransform>();
    // Anchor and pivot are the same corner, bottom right, so the badge stays inside the picture's
    // edges.
    badgeRect.SetAnchors({1, 0}, {1, 0});
    badgeRect.SetPivot({1, 0});
    badgeRect.SetSizeDelta({kit::Size::Step * 8, kit::Size::Step * 5});
    auto& badgeImage = badge.Add<UiImage>();
    badgeImage.SetRounded(kit::Size::Step * 2.5f);
    badgeImage.SetTint(kit::Palette::Header);
    badgeImage.SetRaycastTarget(false);
    // The preferred height of zero does not matter here, since the line is stretched over the
    // badge right after.
    view.MultiplierLabel = ShopCards::Line(badge, "", kit::Size::SmallestText, kit::Palette::White, 0);
    view.MultiplierLabel->Object().Require<RectTransform>().FillParent();
    view.MultiplierLabel->SetAlign(TextAlign::Center, TextVerticalAlign::Middle);

    SceneObject& texts = ShopCards::Texts(card);
    view.Title =
        ShopCards::Line(texts, "", kit::Size::ButtonText, kit::Palette::Ink, kit::Size::ButtonText + kit::Size::Step);
    // The timer view sits on the text column, and its label is the column's second line. Link
    // hands it the entity.
    auto& timer = texts.Add<SkillTimerView>();
    timer.Label = ShopCards::Line(texts, "", kit::Size::Text, kit::Palette::Header, kit::Size::Text + kit::Size::Step);
    view.TimerView = timer;

    SceneObject& slot = card.CreateChild("Price");
    slot.Add<RectTransform>();
    auto& slotSize = slot.Add<LayoutElement>();
    slotSize.PreferredWidth = ShopCards::PriceWidth;
    slotSize.PreferredHeight = kit::Size::ButtonHeight;
    BeveledViewButton& start = ShopCards::CurrencyPriceButton(slot, "Start", kit::Tone::Gems, nullptr);
    start.Object().Require<RectTransform>().FillParent();
    view.StartButton = start;
    view.PriceLabel = ShopCards::LabelOf(start);
    view.Price = GemPrice(start);

    SceneObject& active = slot.CreateChild("Active");
    active.Add<RectTransform>().FillParent();
    auto& activeImage = active.Add<UiImage>();
    activeImage.SetRounded(kit::Size::ButtonCorner);
    activeImage.SetTint(kit::Palette::Go);
    activeImage.SetRaycastTarget(false);
    Text& running = ShopCards::Line(active, "Running", kit::Size::ButtonText, kit::Palette::White, 0);
    running.Object().Require<RectTransform>().FillParent();
    running.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);
    view.ActiveTag = active;
    // Hidden at first; the Update at the end of Link decides between the tag and the start button.
    active.SetActive(false);
}

void BuildChestShopEntry(SceneObject& root)
{
    // Three lines of text: the card grows by a line's worth so that they keep clear of its edges.
    constexpr float height = ShopCards::RowHeight + kit::Size::Step * 4;
    root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = height;
    auto& view = root.Add<ChestPackageViewOld>();
    SceneObject& card = ShopCards::Row(root, "Card", kit::Palette::Panel);
    card.Require<RectTransform>().FillParent();
    // Row has set the usual height, so the taller one is set again on the card. The texts below
    // get it less four steps of padding, which comes to 180, the height of a whole ordinary row.
    card.Require<LayoutElement>().PreferredHeight = height;
    SceneObject& iconSlot = card.CreateChild("ChestIcon");
    iconSlot.Add<RectTransform>();
    auto& iconSize = iconSlot.Add<LayoutElement>();
    iconSize.PreferredWidth = iconSize.PreferredHeight = ShopCards::IconSize;
    view.Icon = ShopCards::Picture(iconSlot, ShopCards::IconSize);
    view.Icon->Object().Require<RectTransform>().FillParent();
    SceneObject& texts = ShopCards::Texts(card);
    texts.Require<LayoutElement>().PreferredHeight = height - kit::Size::Step * 4;
    view.Name =
        ShopCards::Line(texts, "", kit::Size::ButtonText, kit::Palette::Ink, kit::Size::ButtonText + kit::Size::Step);
    view.ContentLabel =
        ShopCards::Line(texts, "", kit::Size::Text, kit::Palette::Header, kit::Size::Text + kit::Size::Step);
    // Authored on the card and never changed.
    Text& guarantee = ShopCards::Line(texts, "Opens at once", kit::Size::SmallestText, kit::Palette::Go,
                                      kit::Size::SmallestText + kit::Size::Step);
    view.NewCardGuarantee = guarantee.Object();

    SceneObject& info = iconSlot.CreateChild("Info");
    auto& infoRect = info.Add<RectTransform>();
    infoRect.SetAnchors({0, 0}, {0, 0});
    infoRect.SetPivot({0, 0});
    infoRect.SetSizeDelta({kit::Size::Step * 6, kit::Size::Step * 6});
    // Keeps its raycasts, unlike the card's face, because this image is what the info button is
    // pressed on.
    auto& infoImage = info.Add<UiImage>();
    infoImage.SetRounded(kit::Size::Step * 3);
    infoImage.SetTint(kit::Palette::Info);
    view.InfoButton = info.Add<SimpleButton>();
    Text& mark = ShopCards::Line(info, "i", kit::Size::ButtonText, kit::Palette::White, 0);
    mark.Object().Require<RectTransform>().FillParent();
    mark.SetAlign(TextAlign::Center, TextVerticalAlign::Middle);

    // Stands in the row without a slot around it, since no other part takes turns with this
    // button.
    view.Price = GemPrice(ShopCards::CurrencyPriceButton(card, "Buy", kit::Tone::Gems, nullptr));
}

// Builds the popup's frame with an empty title and an empty column; ChestInfoView::Setup adds name
// and cards once the entity is known. It is destroyed on closing, which fits the info button
// creating a new popup entity for each press.
void BuildChestInfoPopup(SceneObject& root)
{
    auto& view = root.Add<ChestInfoView>();
    SceneObject& body = kit::UiPopup(root, "What's inside", {.DestroyOnClose = true});
    view.Tile = kit::Title(body, "");
    kit::Paragraph(body, "The chance of each kind of item:");
    SceneObject& cards = body.CreateChild("Cards");
    cards.Add<RectTransform>();
    auto& column = cards.Add<ColumnLayout>();
    column.Spacing = kit::Size::Step;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    view.CardsParent = cards;
}

} // namespace

// Has to run before any of these views is made from its template name. The builders run without an
// entity, so whatever depends on one is left to Link or Setup.
void RegisterShopEntryTemplates(Engine& engine)
{
    RegisterTemplate(engine, GemPackageViewOld::TemplateName, BuildGemPackEntry);
    RegisterTemplate(engine, InstantCashPackageViewOld::TemplateName, BuildInstantCashEntry);
    RegisterTemplate(engine, BoostViewOld::TemplateName, BuildBoostEntry);
    RegisterTemplate(engine, ChestPackageViewOld::TemplateName, BuildChestShopEntry);
    RegisterTemplate(engine, ChestInfoView::TemplateName, BuildChestInfoPopup);
}

} // namespace brindle

/*
 * Builds the restaurant's upgrades popup, fills its rows and turns each upgrade entity into a text
 * and up to two pictures. OpenUpgrades raises a flag on the list's entity, and the view answers by
 * showing itself with the cheapest open upgrades by number. Buying shows up as an apply event on
 * the upgrade: the row lets go of it, plays a sound and calls back to the view, which pools the
 * row and brings in the next number. The view's highest number shown so far decides which upgrade
 * is next, so rows must go through CreateEntry, which keeps it up to date.
 */
#include "economy/upgrades/RestaurantUpgradesViews.h"

#include "economy/currency/CoinExtension.h"
#include "economy/currency/PriceButtonView.h"
#include "economy/restaurantbuy/RestaurantBuyViews.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/tutorial/TutorialViews.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewProxy.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IRestaurantIconConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/TransportConfig.h"
#include "model/config/WorkerConfig.h"
#include "model/layout/RestaurantLayoutConfig.h"
#include "model/views/ModelIcons.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>

namespace brindle
{

namespace
{

// Side of the square that holds an upgrade's picture; the corner picture takes 0.6 of it.
constexpr float IconSize = kit::Size::Step * 11;

// Adds a plain "s" for any count but one, so it suits regular words only: 1 gives "+1 car", 3
// gives "+3 cars" and 0 gives "+0 cars".
std::string Plural(int count, const std::string& word)
{
    return fmt::format("+{} {}{}", count, word, count == 1 ? "" : "s");
}

// Null when the area's entity is gone or has no worker config, which callers must handle. They
// also have to check hasAssignedArea first, since the component is read here without a test.
const WorkerConfig* WorkersOf(const GameEntity& upgrade)
{
    const GameEntity* area = upgrade.assignedArea().Value.Entity();
    return area && area->hasWorkerConfig() ? area->workerConfig().Value.get() : nullptr;
}

// The kind of transport that docks at the place a docking upgrade opens, or empty.
std::string DockedTransportOf(GameContext& game, const GameEntity& upgrade)
{
    // A slot and the upgrade that opens it are paired by their index value alone. The first slot
    // that matches wins, and the upgrade must have an index.
    for (const GameEntity& slot : game.GetGroup(
             GameMatcher::AllOf(GameMatcher::TransportSlot(), GameMatcher::Index(), GameMatcher::TransportType())))
        if (slot.index().Value == upgrade.index().Value)
            return slot.transportType().Value;
    return "";
}

// "+4 customers", or "+2-6 customers" when the transports of that kind carry different numbers.
std::string DescribeDock(GameContext& game, const GameEntity& upgrade)
{
    // Starts the range inside out, so that the first transport sets both ends. Capacities of 2, 6
    // and 4 leave fewest at 2 and most at 6, written "+2-6 customers".
    int fewest = INT_MAX;
    int most = 0;
    const auto& available = RestaurantConfigExtensions::GetLayoutConfig(game).AvailableTransports;
    if (const auto kinds = available.find(DockedTransportOf(game, upgrade)); kinds != available.end())
        for (const auto& ref : kinds->second)
        {
            const int passengers = ConfigAssets::Shared().Load(ref)->MaxPassengerCount;
            fewest = std::min(fewest, passengers);
            most = std::max(most, passengers);
        }
    // Still at its starting value when the slot has no known transport kind or the kind lists no
    // transports. Both ends drop to 0, giving "+0 customers" rather than a huge number.
    if (fewest == INT_MAX)
        fewest = most = 0;
    const std::string passengers = fewest == most ? fmt::format("{}", fewest) : fmt::format("{}-{}", fewest, most);
    return "+" + passengers + " customer" + (fewest == 1 ? "" : "s");
}

// Sizes of one family share a picture. An unknown type, including the empty one that
// DockedTransportOf returns when no slot matches, gives null, which ends as a hidden image.
const AssetRef<Sprite>* TransportIcon(const IRestaurantIconConfig& icons, const std::string& type)
{
    if (type == "SpaceShipSmall" || type == "SpaceShipMedium" || type == "SpaceShipBig")
        return &icons.SpaceShipIcon();
    if (type == "Horse")
        return &icons.HorseIcon();
    if (type == "SailShip")
        return &icons.SailShipIcon();
    if (type == "MineLiftSmall" || type == "MineLiftMedium" || type == "MineLiftBig" || type == "MineLiftHuge")
        return &icons.ElevatorIcon();
    return nullptr;
}

} // namespace

// The first test that fits decides the text, so the order of the tests is part of the result.
// IconsOf walks the same kinds in the same order; a new kind of upgrade needs a branch in both, or
// its text and picture will disagree.
std::string RestaurantUpgradesExtensions::Describe(Contexts& contexts, const GameEntity& upgrade)
{
    GameContext& game = contexts.game;
    if (upgrade.hasStatId())
    {
        const StatId id = upgrade.statId().Value;
        // The layer is checked together with the stat because LayerIdx is used as an item index
        // just below, which holds for the station layer.
        if (id.StatType == StatType::StationCookingSpeedMultiplier && id.LayerType == StatLayerType::Station)
        {
            // A harvestable dish grows instead of being cooked, and the verb follows IsPlural:
            // "Tomatoes are growing faster" but "Corn grows faster".
            const ItemConfig& dish = RestaurantConfigExtensions::GetItemConfig(game, id.LayerIdx);
            if (dish.IsHarvestable)
                return dish.Name + " " + (dish.IsPlural ? "are growing" : "grows") + " faster";
            return dish.Name + " " + "cooked faster";
        }
        if (id.StatType == StatType::ItemProfit && id.LayerType == StatLayerType::Station)
            return RestaurantConfigExtensions::GetItemConfig(game, id.LayerIdx).Name + " profit " +
                   CoinExtension::FormatMultiplier(upgrade.multiplier().Value, MultiplierFormatType::XMultiplier, 2) +
                   " ";
        // Tests the layer alone, whatever the stat. The multiplier is read without a check, so an
        // upgrade that reaches this line must carry one.
        if (id.LayerType == StatLayerType::Restaurant)
            return "All profits " +
                   CoinExtension::FormatMultiplier(upgrade.multiplier().Value, MultiplierFormatType::XMultiplier, 2);
    }
    if (upgrade.isCustomerUpgrade() && upgrade.hasUpgradeCount() && upgrade.isCar())
        return Plural(upgrade.upgradeCount().Value, "car");
    if (upgrade.hasUpgradeCount() && upgrade.isPedestrian() && upgrade.isCustomerUpgrade())
        return Plural(upgrade.upgradeCount().Value, "customer");
    if (upgrade.hasUpgradeCount() && upgrade.isTableUpgrade())
        return Plural(upgrade.upgradeCount().Value, "customer");
    // Customer and table upgrades have returned by now, so a count together with an area means
    // more workers there.
    if (upgrade.hasAssignedArea() && upgrade.hasUpgradeCount())
    {
        // Null is expected here: without a worker config the text falls back to "cook" or "cooks",
        // while a config supplies its own singular and plural names.
        const WorkerConfig* workers = WorkersOf(upgrade);
        const int count = upgrade.upgradeCount().Value;
        return fmt::format("+{} {}", count,
                           workers ? (count == 1 ? workers->Name : workers->NamePlural)
                                   : (count == 1 ? "cook" : "cooks"));
    }
    if (upgrade.hasAssignedArea() && upgrade.hasSpeed())
    {
        const WorkerConfig* workers = WorkersOf(upgrade);
        return (workers ? workers->NamePlural : std::string("Cooks")) + " walk faster";
    }
    if (upgrade.isTransportSlotUnlock() && upgrade.hasIndex())
        return DescribeDock(game, upgrade);
    if (upgrade.hasSubAreaUnlockUpgrade())
        return "+1 rail line";
    if (upgrade.isMineCartSpeedUpgrade() && upgrade.hasSpeed())
        return "Minecarts travel faster";
    // Station and restaurant layers were answered at the top, so this takes the cooking speed stat
    // on the layers that remain.
    if (upgrade.hasStatId() && upgrade.statId().Value.StatType == StatType::StationCookingSpeedMultiplier)
        return "Miners are faster at mining";
    // No kind matched: the row then shows an empty description.
    return "";
}

// Pairs the main picture with the corner one. Either may be null, and the row hides an image that
// has none; without an icon config both are null.
RestaurantUpgradesExtensions::UpgradeIcons RestaurantUpgradesExtensions::IconsOf(Contexts& contexts, Engine& engine,
                                                                                 const GameEntity& upgrade)
{
    GameContext& game = contexts.game;
    if (!game.hasRestaurantIconConfig() || !game.restaurantIconConfig().Value)
        return {};
    const IRestaurantIconConfig& icons = *game.restaurantIconConfig().Value;
    GameAssets& assets = GameAssets::Of(engine);
    // Turns a config reference into a sprite, with null for a missing reference or an empty path,
    // so that branches can pass on what they found without testing it.
    const auto picture = [&assets](const AssetRef<Sprite>* icon) {
        return icon && !icon->Path.empty() ? assets.Sprite(*icon) : nullptr;
    };
    const auto dish = [&](int index) {
        return ModelIcons::Dish(engine, RestaurantConfigExtensions::GetItemConfig(game, index));
    };
    if (upgrade.hasStatId())
    {
        const StatId id = upgrade.statId().Value;
        if (id.StatType == StatType::StationCookingSpeedMultiplier && id.LayerType == StatLayerType::Station)
            return {dish(id.LayerIdx), picture(&icons.CookSpeedIcon())};
        if (id.StatType == StatType::ItemProfit && id.LayerType == StatLayerType::Station)
            return {dish(id.LayerIdx), picture(&icons.SellPriceIcon())};
        if (id.LayerType == StatLayerType::Restaurant)
            return {picture(&icons.AllProfitIcon()), nullptr};
    }
    if (upgrade.isCustomerUpgrade() && upgrade.hasUpgradeCount() && upgrade.isCar())
        return {picture(&icons.CarIcon()), nullptr};
    if (upgrade.hasUpgradeCount() && upgrade.isPedestrian() && upgrade.isCustomerUpgrade())
        return {picture(&icons.CustomerIcon()), nullptr};
    if (upgrade.hasUpgradeCount() && upgrade.isTableUpgrade())
        return {picture(&icons.TableIcon()), nullptr};
    if (upgrade.hasAssignedArea() && upgrade.hasUpgradeCount())
    {
        const WorkerConfig* workers = WorkersOf(upgrade);
        return {workers ? picture(&workers->Icon) : nullptr, nullptr};
    }
    if (upgrade.hasAssignedArea() && upgrade.hasSpeed())
        return {picture(&icons.WalkSpeedIcon()), nullptr};
    if (upgrade.isTransportSlotUnlock() && upgrade.hasIndex())
        return {picture(TransportIcon(icons, DockedTransportOf(game, upgrade))), nullptr};
    if (upgrade.hasSubAreaUnlockUpgrade())
        return {picture(&icons.AreaUnlockIcon()), nullptr};
    if (upgrade.isMineCartSpeedUpgrade() && upgrade.hasSpeed())
        return {picture(&icons.MineCartIcon()), nullptr};
    if (upgrade.hasStatId() && upgrade.statId().Value.StatType == StatType::StationCookingSpeedMultiplier)
        return {picture(&icons.PickaxeIcon()), nullptr};
    return {};
}

// Closing the list lowers its flag but keeps the entity, so later calls find it here and skip the
// creation.
void RestaurantUpgradesExtensions::OpenUpgrades(Contexts& contexts)
{
    GameEntity* list = contexts.game.restaurantUpgradeViewEntity();
    if (!list)
    {
        list = &RestaurantExtensions::CreateRestaurantEntity(contexts.game);
        list->isRestaurantUpgradeView(true);
        EntityViewCreationService::AddMainCanvasView(contexts, *list,
                                                     std::string(RestaurantUpgradesView::TemplateName));
    }
    // Works whether or not the view is set up by now: its open listener hears the change, or the
    // end of its Setup finds the flag already raised.
    list->isOpen(true);
}

// Binds the row to an upgrade. Rows are reused, so this must set or reset whatever the previous
// upgrade left behind. The texts and images have to be wired beforehand; the price view may be
// absent.
void RestaurantUpgradeEntry::Setup(Contexts& contexts, GameEntity& upgrade,
                                   std::function<void(RestaurantUpgradeEntry&)> onApply)
{
    // Takes the row off its previous upgrade first; otherwise that upgrade would keep this row as
    // a listener and its purchase would be taken for the new one's.
    Cleanup();
    _contexts = &contexts;
    _upgrade = ecs::Retained<GameEntity>(upgrade);
    _onApply = std::move(onApply);
    Title->SetText(upgrade.hasTitle() ? upgrade.title().Value : "");
    Description->SetText(RestaurantUpgradesExtensions::Describe(contexts, upgrade));
    const auto icons = RestaurantUpgradesExtensions::IconsOf(contexts, Object().Engine(), upgrade);
    Icon->SetSprite(icons.Icon);
    // Set both ways, because a reused row may come with the image hidden by an upgrade that had no
    // picture.
    Icon->Object().SetActive(icons.Icon != nullptr);
    SecondaryIcon->SetSprite(icons.Secondary);
    SecondaryIcon->Object().SetActive(icons.Secondary != nullptr);
    upgrade.AddApplyListener(Weak<IApplyListener>(this));
    if (PriceButtonView* price = Price.Get())
        price->Setup(upgrade);
}

// The retained handle can outlast the entity's destruction, which leaves the entity disabled. Such
// an entity counts as none, so callers do not touch components it has already lost.
GameEntity* RestaurantUpgradeEntry::Upgrade() const
{
    GameEntity* upgrade = _upgrade.Get();
    return upgrade && upgrade->IsEnabled() ? upgrade : nullptr;
}

// Runs when the upgrade is applied, and ends this row's tie to it before telling the view.
void RestaurantUpgradeEntry::OnApply(GameEntity&)
{
    Contexts* contexts = _contexts;
    // Copied because Cleanup empties the member, and because the callback may set up this very row
    // again, replacing the member while the function is still running.
    auto onApply = _onApply;
    Cleanup();
    if (contexts && contexts->game.hasAudioConfig())
    {
        brindle::Engine& engine = EngineOf(*contexts);
        // The sound is optional: with no assets or no clip the purchase goes on silently.
        if (GameAssets* assets = engine.Find<GameAssets>())
            if (auto clip = assets->Clip(engine, contexts->game.audioConfig().Value->GlobalUpgradeBuySfx()))
                AudioHelper::PlayClip(*contexts, clip);
    }
    // Comes last, since the view may already have bound this row to the next upgrade when the call
    // returns.
    if (onApply)
        onApply(*this);
}

// Undoes Setup. It may run again on a row that is already released, as happens when Setup takes
// one from the pool: with no upgrade left, the listener part is skipped.
void RestaurantUpgradeEntry::Cleanup()
{
    if (GameEntity* upgrade = Upgrade())
    {
        if (upgrade->hasApplyListener())
            upgrade->RemoveApplyListener(*this);
    }
    if (PriceButtonView* price = Price.Get())
        price->Cleanup();
    if (Icon)
        Icon->SetSprite(nullptr);
    // Must follow the listener's removal, which finds the upgrade through this handle.
    _upgrade.Reset();
    _onApply = nullptr;
}

// Listeners are added first and the present state is read afterwards, since they report later
// changes and not what already holds.
void RestaurantUpgradesView::Setup()
{
    Object().SetActive(false);
    Entity().AddGameOpenListener(Weak<IGameOpenListener>(this));
    // The Close button, the header's cross and the dim around the panel all close it.
    const auto close = [this] {
        // The buttons keep this handler after the view has been unbound, when there is no entity
        // to close.
        if (!IsBound())
            return;
        // Lowering the flag makes the next OpenUpgrades a real change again. The object is hidden
        // by hand because the view listens for opening, not for closing.
        Entity().isOpen(false);
        Object().SetActive(false);
    };
    CloseButton->AddClickListener(close);
    kit::PopupCloseButton(Object()).AddClickListener(close);
    kit::PopupBackground(Object()).AddClickListener(close);
    if (GameEntity* feature = LinkedContexts().game.restaurantUpgradeFeatureEntity())
    {
        feature->AddCompleteListener(Weak<ICompleteListener>(this));
        if (DisableScrollTutorialView* tutorial = ScrollTutorial.Get())
            tutorial->Init(*feature);
    }
    UpdateCompleteState();
    UpdateAvailableUpgrades();
    // The flag may have been raised before the listener was added, and that event would be missed.
    if (Entity().isOpen())
        OnOpen(Entity());
}

void RestaurantUpgradesView::OnOpen(GameEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
    // The content hangs from the viewport's top edge, so zero scrolls back to the first row.
    Content->SetAnchoredPosition({0, 0});
}

void RestaurantUpgradesView::OnComplete(GameEntity&)
{
    UpdateCompleteState();
}

void RestaurantUpgradesView::UpdateCompleteState()
{
    // A missing feature entity counts as not complete, which keeps the list visible.
    const GameEntity* feature = LinkedContexts().game.restaurantUpgradeFeatureEntity();
    const bool complete = feature && feature->isComplete();
    CompleteText->Object().SetActive(complete);
    if (UiImage* icon = CompleteIcon.Get())
        icon->Object().SetActive(complete);
    // An empty list would leave the panel a tall blank: it shrinks to the text instead.
    if (SceneObject* list = Content ? Content->Object().Parent() : nullptr)
        list->SetActive(!complete);
}

// Takes a row from the pool or builds one, then binds it and puts it at the bottom. Nothing is
// sorted here: callers must add upgrades in ascending number for the list to stand in order.
RestaurantUpgradeEntry& RestaurantUpgradesView::CreateEntry(GameEntity& upgrade)
{
    RestaurantUpgradeEntry* row = nullptr;
    // The pool holds weak references, so a row destroyed meanwhile comes out as null and is
    // dropped while the search goes on.
    while (!row && !_pool.empty())
    {
        row = _pool.back().Get();
        _pool.pop_back();
    }
    if (!row)
    {
        SceneObject& object = Content->Object().CreateChild("Row");
        object.Add<RectTransform>();
        auto& column = object.Add<ColumnLayout>();
        column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
        SceneObject& box = kit::Inset(object, "Upgrade");
        row = &object.Add<RestaurantUpgradeEntry>();
        // The picture on the left, the name and what it does beside it, the price below.
        SceneObject& head = kit::Part(box, "Head");
        auto& line = head.Add<RowLayout>();
        line.Spacing = kit::Size::Step * 2;
        line.ChildAlignment = {0.0f, 0.5f};
        line.ControlChildWidth = line.ControlChildHeight = true;
        SceneObject& pictures = kit::Part(head, "Pictures");
        auto& picturesSize = pictures.Add<LayoutElement>();
        picturesSize.PreferredWidth = picturesSize.PreferredHeight = IconSize;
        row->Icon = kit::Picture(pictures, "Icon", IconSize);
        row->Icon->Object().Require<RectTransform>().FillParent();
        UiImage& corner = kit::Picture(pictures, "SecondaryIcon", IconSize * 0.6f);
        // Taken out of the layout so that the anchors below can place it over the main picture.
        corner.Object().Require<LayoutElement>().IgnoreLayout = true;
        auto& cornerRect = corner.Object().Require<RectTransform>();
        cornerRect.SetAnchors({1, 0}, {1, 0});
        // Puts a point a quarter in from the right and bottom edges onto the main picture's bottom
        // right corner. At 0.6 of the main size, the corner picture sticks out by 0.15 of that
        // size on both sides.
        cornerRect.SetPivot({0.75f, 0.25f});
        row->SecondaryIcon = corner;
        SceneObject& texts = kit::Part(head, "Texts");
        auto& lines = texts.Add<ColumnLayout>();
        lines.Spacing = kit::Size::Step;
        lines.ChildAlignment = {0.0f, 0.5f};
        lines.ControlChildWidth = lines.ControlChildHeight = lines.ExpandChildWidth = true;
        auto& textsSize = texts.Add<LayoutElement>();
        textsSize.PreferredWidth = kit::Size::Step * 40;
        // The text column takes the width that the picture leaves over.
        textsSize.FlexibleWidth = 1;
        row->Title = kit::Heading(texts, "");
        row->Description = kit::Paragraph(texts, "");
        for (Text* text : {row->Title.Get(), row->Description.Get()})
            text->SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
        auto& buttons = kit::Row(box);
        row->BuyButton = kit::Button(buttons, "Buy", kit::Tone::Go);
        // Depends on how the kit builds a button: the label must be found under this path.
        row->PriceLabel = row->BuyButton->Object().Find("Face/Label")->Get<Text>();
        auto& price = row->BuyButton->Object().Add<PriceButtonView>();
        // The price view needs its label and button before the row's Setup below hands it the
        // upgrade.
        price.PriceLabel = row->PriceLabel;
        price.BuyButton = row->BuyButton;
        row->Price = price;
    }
    // Rows wait in the pool hidden, so a reused one has to be shown again.
    row->Object().SetActive(true);
    row->Object().SetAsLastSibling();
    row->Setup(LinkedContexts(), upgrade, [this](RestaurantUpgradeEntry& applied) { OnApplied(applied); });
    _rows.push_back(Weak<RestaurantUpgradeEntry>(row));
    // Raised with each row added and not lowered by purchases; OnApplied looks for the next
    // upgrade above it.
    _maxUpgradeIdx = std::max(_maxUpgradeIdx, upgrade.restaurantUpgradeIdx().Value);
    return *row;
}

// Rebuilds the list from nothing: the shown rows go back to the pool, then the lowest open numbers
// get rows.
void RestaurantUpgradesView::UpdateAvailableUpgrades()
{
    for (auto& row : _rows)
        if (RestaurantUpgradeEntry* entry = row.Get())
        {
            // Unbinds before pooling, so that a waiting row no longer listens to its upgrade.
            entry->Cleanup();
            entry->Object().SetActive(false);
            _pool.push_back(row);
        }
    _rows.clear();
    // Starts over with the rows; a mark left from the previous list could make OnApplied pass over
    // upgrades that are not shown.
    _maxUpgradeIdx = 0;
    std::vector<GameEntity*> open;
    for (GameEntity& upgrade : LinkedContexts().game.GetGroup(
             GameMatcher::AllOf(GameMatcher::RestaurantUpgradeIdx()).NoneOf(GameMatcher::Apply())))
        open.push_back(&upgrade);
    // A group keeps its members in order of creation, not by number, so the order is made here.
    std::sort(open.begin(), open.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->restaurantUpgradeIdx().Value < b->restaurantUpgradeIdx().Value;
    });
    // With 60 open upgrades the first 50 get rows, and the other ten follow one by one as
    // purchases are made.
    for (std::size_t i = 0; i < open.size() && i < std::size_t(ShownRows); ++i)
        CreateEntry(*open[i]);
}

// Replaces a bought row with the next upgrade. The row has already cleaned itself up in OnApply,
// so it can go straight to the pool.
void RestaurantUpgradesView::OnApplied(RestaurantUpgradeEntry& row)
{
    row.Object().SetActive(false);
    // Pooled before the next row is made, so CreateEntry takes this same row from the back instead
    // of building another.
    _pool.push_back(Weak<RestaurantUpgradeEntry>(&row));
    std::erase_if(_rows, [&row](const Weak<RestaurantUpgradeEntry>& shown) { return shown.Get() == &row; });
    GameEntity* next = nullptr;
    for (GameEntity& upgrade : LinkedContexts().game.GetGroup(
             GameMatcher::AllOf(GameMatcher::RestaurantUpgradeIdx()).NoneOf(GameMatcher::Apply())))
    {
        const int number = upgrade.restaurantUpgradeIdx().Value;
        // Picks the lowest open number above the highest shown. With 1 to 50 on show, buying 7
        // brings in 51 at the end, and buying 51 then brings in 52. Numbers up to the mark already
        // had their row, so none appears twice; once nothing lies above it, the list just gets
        // shorter.
        if (number > _maxUpgradeIdx && (!next || number < next->restaurantUpgradeIdx().Value))
            next = &upgrade;
    }
    if (next)
        CreateEntry(*next);
}

// Reads the order from the scene and not from the row list. Pairs sort by sibling position first,
// so (3, 9) and (1, 4) give the numbers 4, 9. Rows whose upgrade is gone are left out.
std::vector<int> RestaurantUpgradesView::ShownNumbers() const
{
    std::vector<std::pair<int, int>> shown;
    for (const auto& row : _rows)
        if (RestaurantUpgradeEntry* entry = row.Get(); entry && entry->Upgrade())
            shown.push_back({entry->Object().SiblingIndex(), entry->Upgrade()->restaurantUpgradeIdx().Value});
    std::sort(shown.begin(), shown.end());
    std::vector<int> numbers;
    for (const auto& [sibling, number] : shown)
        numbers.push_back(number);
    return numbers;
}

void RestaurantUpgradesView::Cleanup()
{
    // Rows in the pool were released on their way there, so the shown ones are those that still
    // need it.
    for (auto& row : _rows)
        if (RestaurantUpgradeEntry* entry = row.Get())
            entry->Cleanup();
    _rows.clear();
    if (DisableScrollTutorialView* tutorial = ScrollTutorial.Get())
        tutorial->Dispose();
    GameEntityView::Cleanup();
}

// Builds the popup's fixed parts and wires them to the view; rows come later, from CreateEntry.
// The view's Setup relies on the close cross and background that belong to the kit's popup.
void BuildRestaurantUpgradesView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<RestaurantUpgradesView>();
    auto& body = kit::Popup(root, "Upgrades");
    // The tick and the text sit beside the viewport in the popup's body, not inside it, so they
    // stay visible when the finished list is hidden.
    view.CompleteIcon = kit::Icon(body, GameAssets::Of(root.Engine()).Sprite("ui/icons/tick.svg"), 200);
    view.CompleteIcon->SetPreserveAspect(true);
    view.CompleteText = kit::Paragraph(body, "Everything here is yours. On to the next restaurant!");

    SceneObject& viewport = body.CreateChild("Viewport");
    viewport.Add<RectTransform>();
    // The window's height is fixed while the content grows with its rows; the mask cuts off what
    // does not fit, and scrolling brings it in.
    viewport.Add<LayoutElement>().PreferredHeight = 1000.0f;
    viewport.Add<UiImage>().SetTint(kit::Palette::Panel);
    viewport.Add<RectMask>();
    SceneObject& content = viewport.CreateChild("Content");
    auto& rect = content.Add<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, added rows extend the content downwards and the first row
    // stays in place.
    rect.SetPivot({0.5f, 1});
    // As wide as the viewport, not wider: the rows' edges would be cut off.
    rect.SetSizeDelta({0, 0});
    auto& column = content.Add<ColumnLayout>();
    column.Spacing = kit::Size::Step * 2;
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    // Fits the height alone: the width already comes from the anchors, which stretch across the
    // viewport.
    content.Add<ContentSizeFitter>().Vertical = ContentSizeFitter::Fit::PreferredSize;
    view.Content = rect;
    // The same rectangle as the view's Content, so the reset in OnOpen moves exactly what the
    // player scrolls.
    viewport.Add<ScrollView>().Content = rect;
    auto& frozen = viewport.Add<DisableScrollTutorialView>();
    frozen.ScrollArea = viewport.Require<ScrollView>();
    view.ScrollTutorial = frozen;

    auto& row = kit::Row(body);
    view.CloseButton = kit::Button(row, "Close", kit::Tone::Plain);
}

} // namespace brindle

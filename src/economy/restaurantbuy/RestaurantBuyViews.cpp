/*
 * Builds and runs what the player sees of buying and opening a restaurant: the buy panel, the
 * overlay that covers the change, the opening panel and its confetti. The Build functions create
 * the object trees and store the parts in the views' fields, which the views then fill from the
 * game's state. A purchase starts in the buy panel, which raises a flag that the overlay hears;
 * the overlay's timeline then signals the exit from the old restaurant and the unlocking of the
 * next. The opening panel unlocks the visited restaurant and triggers the confetti. Views reach
 * each other through entities and flags, not pointers.
 */
#include "economy/restaurantbuy/RestaurantBuyViews.h"

#include "economy/currency/CoinExtension.h"
#include "economy/restaurant/CityConfigExtensions.h"
#include "engine/Engine.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/helpers/UiRectExtensions.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewCreationService.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/CityConfig.h"
#include "model/config/ConfigAssets.h"
#include "model/config/IAudioConfig.h"
#include "model/config/RestaurantConfig.h"
#include "model/config/RestaurantRewardsData.h"
#include "model/views/ModelIcons.h"

#include <fmt/format.h>

namespace brindle
{

// The panel's entity is made on the first call and found again by its RestaurantBuyUi flag on
// later ones, so repeated calls share one panel. It does not matter whether the view is set up
// before or after Open is raised here: its Setup both listens for the flag and checks it.
void RestaurantBuyExtensions::OpenBuyPanel(Contexts& contexts)
{
    GameEntity* panel = contexts.game.restaurantBuyUiEntity();
    if (!panel)
    {
        panel = &RestaurantExtensions::CreateRestaurantEntity(contexts.game);
        panel->isRestaurantBuyUi(true);
        EntityViewCreationService::AddMainCanvasView(contexts, *panel, std::string(RestaurantBuyUiView::TemplateName));
    }
    panel->isOpen(true);
}

namespace
{

constexpr float CurrentPictureSize = kit::Size::Step * 14;
constexpr float NextPictureSize = kit::Size::Step * 20;

// Stays silent when there are no assets, when the clip has no path or when loading yields nothing,
// so callers need not check their clips first.
void Play(Contexts& contexts, const AssetRef<AudioClip>& clip)
{
    Engine& engine = EngineOf(contexts);
    if (GameAssets* assets = engine.Find<GameAssets>(); assets && !clip.Path.empty())
        if (auto loaded = assets->Clip(engine, clip))
            AudioHelper::PlayClip(contexts, loaded);
}

// A tinted image without a sprite, stretched over the root. Later siblings are drawn above it, so
// it has to be created before the content it backs.
SceneObject& Cover(SceneObject& root, const Color& tint)
{
    SceneObject& cover = root.CreateChild("Cover");
    cover.Add<RectTransform>().FillParent();
    cover.Add<UiImage>().SetTint(tint);
    return cover;
}

} // namespace

// Hidden between purchases. It listens for RestaurantBuy on any entity, because the flag is raised
// through the game context and not on the overlay's own entity.
void RestaurantBuyOverlayView::Setup()
{
    Object().SetActive(false);
    Binding().GameListeners(LinkedContexts()).AddAnyRestaurantBuyListener(Weak<IAnyRestaurantBuyListener>(this));
}

// Runs one covered change in 5.2 seconds: fade in until 0.3, where the old restaurant is told to
// exit; bar to 30% until 1.3; a pause until 1.5; bar to 100% until 4.5, where the unlock is
// raised; a pause until 4.7; fade out until 5.2.
void RestaurantBuyOverlayView::OnAnyRestaurantBuy(GameEntity&)
{
    GameContext& game = LinkedContexts().game;
    brindle::Engine& engine = Engine();
    Object().SetAsLastSibling();
    Object().SetActive(true);
    // The endless knocking is cut off wherever it stands at the end of a run, which can leave the
    // hammer below full size.
    Hammer->SetLocalScale(Vector3(1.0f));
    // Lowered as soon as it is heard, so that the next purchase raises it anew and is heard too.
    game.isRestaurantBuy(false);
    Overlay->SetAlpha(0.0f);
    _fill = 0.0f;
    kit::SetBarFill(*ProgressBar, 0.0f);

    // One knock takes 0.2 + 0.6 + 0.2 = 1 second. It has a sequence of its own because an endless
    // loop inside the main one would hold up the steps after it.
    Sequence hammer = engine.Tweens().Sequence();
    hammer.SetOwner(Object());
    hammer.Append(engine.Tweens().Scale(*Hammer, 0.9f, 0.2f).SetEase(Ease::Linear));
    hammer.AppendInterval(0.6f);
    hammer.Append(engine.Tweens().Scale(*Hammer, 1.0f, 0.2f).SetEase(Ease::Linear));
    hammer.SetLoops(-1, LoopType::Restart);
    _hammerLoop = hammer;

    // The start value is taken from _fill when this is called, which is while the sequence is
    // being built and not when the step plays.
    const auto fill = [this, &engine](float to, float seconds) {
        return engine.Tweens()
            .Float(_fill, to, seconds,
                   [this](float value) {
                       _fill = value;
                       if (ProgressBar)
                           kit::SetBarFill(*ProgressBar, value);
                   })
            .SetEase(Ease::Linear);
    };
    Sequence main = engine.Tweens().Sequence();
    main.SetOwner(Object());
    main.Append(engine.Tweens().Fade(*Overlay, 1.0f, 0.3f));
    // The old restaurant goes under the cover.
    main.AppendCallback([&game] { game.isExitRestaurant(true); });
    main.Append(fill(0.3f, 1.0f));
    main.AppendInterval(0.2f);
    // _fill is still 0 while the sequence is being built, so the helper above would make this leg
    // start from an empty bar. It names its start itself, and that 0.3 must match the end of the
    // first leg.
    main.Append(engine.Tweens()
                    .Float(0.3f, 1.0f, 3.0f,
                           [this](float value) {
                               _fill = value;
                               if (ProgressBar)
                                   kit::SetBarFill(*ProgressBar, value);
                           })
                    .SetEase(Ease::Linear));
    // Raised while the cover is still opaque, so the next restaurant can appear unseen behind it.
    main.AppendCallback([this, &game] {
        game.isRestaurantUnlock(true);
        _hammerLoop.Kill();
    });
    main.AppendInterval(0.2f);
    // Moved to the front again at each step of the fade, so that panels added meanwhile for the
    // new restaurant stay beneath the overlay until it is gone.
    main.Append(engine.Tweens().Float(1.0f, 0.0f, 0.5f, [this](float alpha) {
        Object().SetAsLastSibling();
        Overlay->SetAlpha(alpha);
    }));
    main.AppendCallback([this] { Object().SetActive(false); });
    Binding().Play(main);
}

// Expects the fields to have been filled by BuildRestaurantBuyUiView. The feature entity is made
// anew on each visit, so the listeners below belong to the offer of this visit.
void RestaurantBuyUiView::Setup()
{
    Object().SetActive(false);
    GameContext& game = LinkedContexts().game;
    Entity().AddGameOpenListener(Weak<IGameOpenListener>(this));
    // Only the opening has a listener, so closing hides the object by hand. Open is lowered as
    // well, or raising it next time would be no change and the panel would stay hidden.
    CloseButton->AddClickListener([this] {
        Entity().isOpen(false);
        Object().SetActive(false);
    });
    // Affordability is read again at the tap. That the restaurant is at its best is not asked
    // here: Update keeps the button's container hidden until then.
    BuyNextRestaurantButton->AddClickListener([this] {
        GameContext& live = LinkedContexts().game;
        GameEntity* feature = live.restaurantBuyFeatureEntity();
        if (!feature || !feature->isAffordable())
            return;
        live.isRestaurantBuy(true);
        feature->isTryBuy(true);
        Entity().isOpen(false);
        Object().SetActive(false);
    });
    if (GameEntity* feature = game.restaurantBuyFeatureEntity())
    {
        feature->AddPriceListener(Weak<IPriceListener>(this));
        feature->AddAffordableListener(Weak<IAffordableListener>(this));
        feature->AddAffordableRemovedListener(Weak<IAffordableRemovedListener>(this));
    }
    if (GameEntity* restaurant = game.restaurantIdEntity())
    {
        restaurant->AddGameMaxListener(Weak<IGameMaxListener>(this));
        restaurant->AddGameMaxRemovedListener(Weak<IGameMaxRemovedListener>(this));
    }
    // Open may have been raised before the listener was in place; this catches that case.
    if (Entity().isOpen())
        OnOpen(Entity());
}

void RestaurantBuyUiView::OnOpen(GameEntity&)
{
    Object().SetAsLastSibling();
    Object().SetActive(true);
    Update();
}

// Repaints the whole panel from the current state and keeps nothing between calls, so any listener
// may call it at any time, also while the panel is hidden. Without a restaurant or its config the
// old contents stay.
void RestaurantBuyUiView::Update()
{
    GameContext& game = LinkedContexts().game;
    if (!game.hasRestaurantId() || !game.hasRestaurantConfig())
        return;
    const int id = game.restaurantId().Value;
    const RestaurantConfig& config = *game.restaurantConfig().Value;
    CurrentRestaurantName->SetText(config.RestaurantName);
    CurrentRestaurantIcon->SetSprite(ModelIcons::Restaurant(Engine(), config));
    const CityConfig& city = CityConfigExtensions::GetCurrentCityConfig(game);
    // At the city's last restaurant there is no next config: with 5 restaurants, index 4 gives
    // next = 5, which is out of range. The name is then empty and the picture hidden.
    const std::size_t next = std::size_t(IdHelper::GetRestaurantIdx(id) + 1);
    const RestaurantConfig* nextConfig =
        next < city.Restaurants.size() ? &ConfigAssets::Shared().Get(city.Restaurants[next]) : nullptr;
    NextRestaurantName->SetText(nextConfig ? nextConfig->RestaurantName : std::string());
    NextRestaurantIcon->SetSprite(nextConfig ? ModelIcons::Restaurant(Engine(), *nextConfig) : nullptr);
    // An image without a sprite would show as a plain rectangle, as Cover uses it, so it is
    // switched off instead.
    CurrentRestaurantIcon->Object().SetActive(CurrentRestaurantIcon->Sprite() != nullptr);
    NextRestaurantIcon->Object().SetActive(NextRestaurantIcon->Sprite() != nullptr);
    // The same arguments that EnterRestaurantRewardSystem uses for the previous restaurant on the
    // next one's first visit: leaving id 3, both ask for the rewards of id 3. Change them
    // together, or the promise and the chests handed out differ.
    const int chests = RestaurantRewardsExtensions::GetRewards(game, config, id).SmallChests;
    Rewards->Object().SetActive(chests >= 1);
    Rewards->SetText(fmt::format("{}x chest on opening", chests));

    // Either the hint or the buy button shows, never both. RestaurantMaxedSystem keeps the flag,
    // and the Max listeners bring its changes here.
    const bool max = game.restaurantIdEntity()->isMax();
    UpgradeInfo->SetActive(!max);
    UpgradeButtonContainer->SetActive(max);
    // Shown levels count from 1 and stored ones from 0: a MaxStationLevel of 25 is reached at a
    // stored level of 24, yet the text says 25.
    const int level = config.MaxStationLevel;
    if (id == 0)
        MaxFirstText->SetText(fmt::format("Bring the {} station to level {} first.",
                                          RestaurantConfigExtensions::GetItemConfig(game, 0).Name, level));
    else if (id == 1 && config.Items.size() >= 2)
        MaxFirstText->SetText(fmt::format("Bring the {} and {} stations to level {} first.",
                                          RestaurantConfigExtensions::GetItemConfig(game, 0).Name,
                                          RestaurantConfigExtensions::GetItemConfig(game, 1).Name, level));
    else
        MaxFirstText->SetText(fmt::format("Bring every station to level {} first.", level));

    const GameEntity* feature = game.restaurantBuyFeatureEntity();
    const bool affordable = feature && feature->isAffordable();
    // The setup system prices each offer in cash, hence the fixed currency. Without a price the
    // label keeps its text from before, at first the plain "Buy" of the builder.
    if (feature && feature->hasPrice() && feature->hasCurrencyType())
        PriceLabel->SetText("Buy " + CoinExtension::FormatCost(feature->price().Value, true, CurrencyType::Cash));
    BuyNextRestaurantButton->SetInteractable(affordable);
    // The face is found by the name that the button kit gives it; a button without one just keeps
    // its colour.
    if (SceneObject* face = BuyNextRestaurantButton->Object().Find("Face"))
        face->Require<UiImage>().SetTint(affordable ? kit::FaceColor(kit::Tone::Go) : kit::Palette::Disabled);
}

// This listener and the four below ignore what they are passed, since Update reads the state
// afresh.
void RestaurantBuyUiView::OnPrice(GameEntity&, double)
{
    Update();
}
void RestaurantBuyUiView::OnAffordable(GameEntity&)
{
    Update();
}
void RestaurantBuyUiView::OnAffordableRemoved(GameEntity&)
{
    Update();
}
void RestaurantBuyUiView::OnMax(GameEntity&)
{
    Update();
}
void RestaurantBuyUiView::OnMaxRemoved(GameEntity&)
{
    Update();
}

// Fills the panel once and listens for no later change, so the restaurant's config has to be in
// place before the view is made.
void RestaurantOpenUiView::Setup()
{
    GameContext& game = LinkedContexts().game;
    const std::string name = game.hasRestaurantConfig() ? game.restaurantConfig().Value->RestaurantName : "";
    RestaurantNameLabel->SetText(GameModeContextExtensions::IsGameMode(game, GameMode::Event) ? "Welcome to " + name
                                                                                              : name);
    Icon->SetSprite(game.hasRestaurantConfig() ? ModelIcons::Restaurant(Engine(), *game.restaurantConfig().Value)
                                               : nullptr);
    Icon->Object().SetActive(Icon->Sprite() != nullptr);
    OpenButton->AddClickListener([this] { Open(); });
    // Closing counts as opening. Otherwise the player could dismiss the panel and leave the
    // restaurant locked with the camera zoomed out.
    if (ViewButton* close = CloseButton.Get())
        close->AddClickListener([this] { Open(); });
    Object().SetAsLastSibling();
    // There is no listener for Open here, so the flag must be raised before the view is created,
    // as ShowOpeningPanel does.
    Object().SetActive(Entity().isOpen());
}

// Runs once per panel: a second tap finds the entity already marked as destroyed and returns.
void RestaurantOpenUiView::Open()
{
    Contexts& contexts = LinkedContexts();
    GameContext& game = contexts.game;
    if (!IsBound() || Entity().isDestroyed())
        return;
    // Removing Locked is also what makes EnterRestaurantZoomInSystem glide the camera back.
    if (GameEntity* restaurant = game.restaurantIdEntity())
        restaurant->isLocked(false);
    Entity().isDestroyed(true);
    // The trigger sits on an entity of its own, as the panel's is on its way out; the confetti
    // hears it from any entity.
    game.CreateEntity().isTriggerUnlockParticles(true);
    if (game.hasAudioConfig())
    {
        const IAudioConfig& audio = *game.audioConfig().Value;
        Play(contexts, audio.OpenRestaurantSfx());
        Play(contexts, audio.OpenRestaurantBalloonSfx());
        Play(contexts, audio.OpenRestaurantApplauseSfx());
    }
    // Destroyed is only a mark on the entity, so the panel is hidden here without waiting for the
    // cleanup.
    Object().SetActive(false);
}

void BuildRestaurantBuyOverlayView(SceneObject& root)
{
    constexpr float HammerSize = kit::Size::Step * 20;
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<RestaurantBuyOverlayView>();
    // The root may come with a RectTransform already, and a second one must not be added.
    if (!root.Get<RectTransform>())
        root.Add<RectTransform>();
    root.Require<RectTransform>().FillParent();
    // The group sits on the root, so one alpha fades the cover, the hammer and the bar together.
    view.Overlay = root.Add<CanvasGroup>();
    Cover(root, kit::Palette::Panel);
    SceneObject& column = root.CreateChild("Column");
    auto& rect = column.Add<RectTransform>();
    rect.SetAnchors({0.1f, 0.35f}, {0.9f, 0.65f});
    auto& layout = column.Add<ColumnLayout>();
    layout.Spacing = kit::Size::Step * 4;
    layout.ChildAlignment = {0.5f, 0.5f};
    layout.ControlChildWidth = layout.ControlChildHeight = layout.ExpandChildWidth = true;
    // The builders' hammer, knocking while the bar fills.
    SceneObject& tools = kit::Row(column);
    tools.Require<LayoutElement>().PreferredHeight = HammerSize;
    UiImage& hammer = kit::Picture(tools, "Hammer", HammerSize);
    hammer.SetSprite(GameAssets::Of(root.Engine()).Sprite("ui/icons/hammer.svg"));
    view.Hammer = hammer.Object();
    kit::Figure(column, "Building your new restaurant", kit::Palette::Header);
    view.ProgressBar = kit::Bar(column, kit::Tone::Go);
    view.Label = kit::Paragraph(column, "The builders are putting up the sign.");
}

// Texts and pictures that depend on the restaurant start empty, and Update fills them before the
// panel is shown.
void BuildRestaurantBuyUiView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<RestaurantBuyUiView>();
    auto& body = kit::Popup(root, "Next restaurant");
    // This restaurant's picture, small, leads on to the next one's, large.
    auto& pictures = kit::Row(body);
    pictures.SetName("Pictures");
    pictures.Require<LayoutElement>().PreferredHeight = NextPictureSize;
    view.CurrentRestaurantIcon = kit::Picture(pictures, "CurrentRestaurantIcon", CurrentPictureSize);
    UiImage& arrow = kit::Picture(pictures, "Arrow", kit::Size::Step * 6);
    if (GameAssets* assets = root.Engine().Find<GameAssets>())
        arrow.SetSprite(assets->Sprite("ui/icons/pointer.svg"));
    // The pointer points down; a quarter turn makes it point on to the next restaurant.
    arrow.Object().SetLocalRotation(Euler({0.0f, 0.0f, 90.0f}));
    view.NextRestaurantIcon = kit::Picture(pictures, "NextRestaurantIcon", NextPictureSize);
    view.CurrentRestaurantName = kit::Paragraph(body, "");
    kit::Paragraph(body, "leads on to");
    view.NextRestaurantName = kit::Figure(body, "", kit::Palette::Ink);
    view.Rewards = kit::Paragraph(body, "");
    view.UpgradeInfo = body.CreateChild("UpgradeInfo");
    view.UpgradeInfo->Add<RectTransform>();
    auto& info = view.UpgradeInfo->Add<ColumnLayout>();
    info.ControlChildWidth = info.ControlChildHeight = info.ExpandChildWidth = true;
    view.MaxFirstText = kit::Paragraph(*view.UpgradeInfo, "");
    auto& buy = kit::Row(body);
    view.UpgradeButtonContainer = buy;
    view.BuyNextRestaurantButton = kit::Button(buy, "Buy", kit::Tone::Go);
    // The label inside the button is kept so that Update can write the price into it. The path
    // follows the child names of the button kit and is not checked, so it has to change with them.
    view.PriceLabel = view.BuyNextRestaurantButton->Object().Find("Face/Label")->Get<Text>();
    auto& close = kit::Row(body);
    view.CloseButton = kit::Button(close, "Not yet", kit::Tone::Plain);
}

void BuildRestaurantOpenUiView(SceneObject& root)
{
    root.Add<GameEntityViewProxy>();
    auto& view = root.Add<RestaurantOpenUiView>();
    auto& body = kit::Popup(root, "Grand opening!");
    auto& picture = kit::Row(body);
    picture.Require<LayoutElement>().PreferredHeight = NextPictureSize;
    view.Icon = kit::Picture(picture, "Icon", NextPictureSize);
    view.RestaurantNameLabel = kit::Figure(body, "", kit::Palette::Ink);
    kit::Paragraph(body, "The kitchen is ready and the first guests are at the door.");
    auto& row = kit::Row(body);
    view.OpenButton = kit::Button(row, "Open", kit::Tone::Go);
    view.CloseButton = kit::PopupCloseButton(root);
}

// Its entity is created once at startup and not per visit, so this one listener serves the
// openings of the whole run.
void UnlockParticlesView::Link(Contexts& contexts, GameEntity& entity)
{
    EntityViewOld::Link(contexts, entity);
    entity.AddAnyTriggerUnlockParticlesListener(Weak<IAnyTriggerUnlockParticlesListener>(this));
}

void UnlockParticlesView::OnAnyTriggerUnlockParticles(GameEntity&)
{
    GameContext& game = LinkedContexts().game;
    // Over the whole floor as the camera will show it once it has zoomed back in.
    Bounds floor{Vector3{0.0f}, Vector3{4.0f, 4.0f, 0.0f}};
    // On a first visit the camera's bounds are widened by 1 on each axis and the default bounds
    // keep the original, so extents of 4 would read as 5 here. Without default bounds the current
    // ones are used, and without a camera the fixed area above.
    if (GameEntity* camera = game.cameraBoundsEntity())
        floor = camera->hasDefaultBounds() ? camera->defaultBounds().Value : camera->cameraBounds().Value;
    // Whole division drops the remainder: 100 pieces over 3 systems would give 33 each. The list
    // must not be empty; the builder puts three systems in it.
    const int each = Pieces / int(Confetti.size());
    for (const auto& weak : Confetti)
        if (ParticleSystem* confetti = weak.Get())
        {
            // Up is towards negative z, so the pieces start just above the floor. Extents are half
            // sizes, hence the doubling for the box.
            confetti->Object().SetPosition({floor.Center.x, floor.Center.y, -0.5f});
            confetti->BoxSize = {floor.Extents.x * 2.0f, floor.Extents.y * 2.0f, 0.5f};
            confetti->Emit(each);
        }
}

void BuildUnlockParticlesView(SceneObject& root)
{
    auto& view = root.Add<UnlockParticlesView>();
    const std::pair<Color, Color> colours[] = {{kit::Palette::Cash, kit::Palette::Header},
                                               {kit::Palette::Go, kit::Palette::Info},
                                               {kit::Palette::Gems, kit::Palette::Warning}};
    // A system blends between two colours only, so each pair gets its own.
    for (const auto& [first, second] : colours)
    {
        auto& confetti = root.CreateChild("Confetti").Add<ParticleSystem>();
        // No loop, no rate and no start on enable: pieces come only from the Emit call when a
        // restaurant opens.
        confetti.Loop = false;
        confetti.Rate = 0.0f;
        confetti.PlayOnEnable = false;
        // Each system has room for all the pieces although a burst gives it about a third, so a
        // burst can start while earlier pieces still fall.
        confetti.MaxParticles = UnlockParticlesView::Pieces;
        confetti.Shape = EmitterShape::Box;
        // Thrown up from the floor, they tumble and flutter down again.
        confetti.Lifetime = {2.0f, 3.2f};
        confetti.Speed = {5.0f, 9.0f};
        confetti.StartSize = {0.16f, 0.28f};
        confetti.StartAngle = {0.0f, 360.0f};
        confetti.Spin = {-360.0f, 360.0f};
        confetti.Gravity = {0.0f, 0.0f, 6.0f};
        confetti.Drag = 0.6f;
        confetti.StartColor = first;
        confetti.StartColorB = second;
        // Opaque for the first 80% of a piece's life, then fading to nothing: one that lives 2
        // seconds starts to fade at 1.6.
        confetti.ColorOverLife.Keys = {
            {0.0f, Vector4{1.0f}}, {0.8f, Vector4{1.0f}}, {1.0f, Vector4{1.0f, 1.0f, 1.0f, 0.0f}}};
        view.Confetti.emplace_back(&confetti);
    }
}

} // namespace brindle

/*
 * Shows the badges of past events and announces a newly won one. The overview panel turns the
 * savegame's completion records into rows each time it opens, and falls back to a note and an icon
 * when no badge was won. The reward popup sits over an event panel and shows itself only if a
 * badge was asked for while that panel is open. The builders at the end create the objects and
 * hand the views the references they work with, so they must run before a view is set up.
 */
#include "liveops/eventbadges/EventBadgeViews.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/buttons/SimpleButton.h"
#include "framework/buttons/ViewButton.h"
#include "framework/canvas/UiContextExtensions.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/views/EntityViewProxy.h"
#include "framework/views/EntityViews.h"
#include "generated/Contexts.h"
#include "liveops/events/EventBadgeExtensions.h"
#include "liveops/events/EventExtensions.h"
#include "model/GameAssets.h"
#include "model/config/EventConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/EventSavegame.h"

#include <algorithm>

namespace brindle
{
namespace
{

constexpr const char* EmptyBadge = "icons/badges/empty.svg";
constexpr const char* EmptyBadgeActive = "icons/badges/empty-active.svg";

using kit::Part;
using kit::Picture;

// An asset reference without a path gives a null sprite, so the asset store is not asked for an
// empty path.
std::shared_ptr<Sprite> SpriteOf(Engine& engine, const AssetRef<Sprite>& icon)
{
    return icon.Path.empty() ? nullptr : GameAssets::Of(engine).Sprite(icon);
}

} // namespace

// Fills a row for a badge that was won. It switches the event icon back on because SetEmpty
// switches it off, and it leaves EventName to the caller.
void BadgeElement::Setup(const std::shared_ptr<Sprite>& eventIcon, const std::shared_ptr<Sprite>& tierIcon,
                         const std::string& badgeText)
{
    EventIcon->SetSprite(eventIcon);
    EventIcon->Object().SetActive(true);
    Badge->SetSprite(tierIcon);
    BadgeName->SetText(badgeText);
    Object().SetActive(true);
}

// Fills a row for an event without a badge. The event's name is not touched, so it stays readable
// beside the blank badge text.
void BadgeElement::SetEmpty(bool active)
{
    Badge->SetSprite(active ? EmptyIconActive : EmptyIcon);
    EventIcon->Object().SetActive(false);
    BadgeName->SetText("");
    Object().SetActive(true);
}

void BadgeElement::Hide()
{
    Object().SetActive(false);
}

// Besides listening for later openings, the list is filled at once if the entity is already open,
// as that opening came before the listener was added.
void BadgeOverview::Setup()
{
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    if (Entity().isOpen())
        Fill();
}

void BadgeOverview::OnOpen(UiEntity&)
{
    Fill();
}

void BadgeOverview::Fill()
{
    // The rows of an earlier opening go first, or each opening would add the list once more.
    for (const auto& row : _rows)
        if (row)
            row->Object().Destroy();
    _rows.clear();

    GameContext& game = LinkedContexts().game;
    const auto& record = game.gameSavegame().Value->EventCompletionSavegame;
    // The empty state is set before the check for a record, so the early return leaves the note
    // showing. Once the rows are built, the last line of the method sets the final state.
    ShowEmpty(true);
    if (!record)
        return;
    // Sorting works on copies, so the order of the savegame's own list stays as it is. Null
    // entries are dropped here, which lets the loop below read each record directly.
    std::vector<EventCompletionData> records;
    for (const auto& completion : record->EventCompletion)
        if (completion)
            records.push_back(*completion);
    std::stable_sort(records.begin(), records.end(),
                     [](const EventCompletionData& a, const EventCompletionData& b) { return a.EventId < b.EventId; });
    const int current = EventExtensions::GetCurrentEventId(game);
    brindle::Engine& engine = Engine();
    bool started = false;
    for (const EventCompletionData& completion : records)
    {
        // Skips events until the first with a badge, then lets later ones through whatever their
        // tier. Tiers -1, -1, 0, -1 in id order give two rows: one with a badge, then one empty.
        started = started || completion.BadgeTier >= 0;
        if (!started)
            continue;
        SceneObject& object = engine.Scene().Instantiate(_badgeTemplate, _badgeParent.Get());
        BadgeElement& row = object.Require<BadgeElement>();
        // The row is remembered so that the next Fill can destroy it. The reference is weak, so a
        // row destroyed elsewhere reads as null and is passed over there.
        _rows.emplace_back(&row);
        const EventAssets& assets = EventBadgeExtensions::GetEventAssets(game, completion.EventId);
        // Set for both branches below, since neither Setup nor SetEmpty writes the event's name.
        row.EventName->SetText(assets.Name);
        if (completion.BadgeTier >= 0)
            row.Setup(SpriteOf(engine, assets.Icon),
                      SpriteOf(engine, EventBadgeExtensions::GetBadgeTierIcon(game, completion.BadgeTier)),
                      EventBadgeExtensions::GetBadgeText(game, completion.BadgeTier));
        else
            row.SetEmpty(game.isActiveEvent() && current == completion.EventId);
    }
    ShowEmpty(_rows.empty());
}

// Switches the note and the icon together and resizes the list's viewport, which is the parent of
// the object the rows are put in: 340 units high when empty, 900 with badges. Each link is
// checked, so a layout without one of these parts keeps its size.
void BadgeOverview::ShowEmpty(bool empty)
{
    if (EmptyNote)
        EmptyNote->Object().SetActive(empty);
    if (EmptyBadgeIcon)
        EmptyBadgeIcon->Object().SetActive(empty);
    // An empty list is only as tall as its note, rather than a tall blank under it.
    if (SceneObject* content = _badgeParent.Get())
        if (SceneObject* viewport = content->Parent())
            if (auto* element = viewport->Get<LayoutElement>())
            {
                // The least height too: the list's ground would otherwise hold on to the height it had.
                element->PreferredHeight = element->MinHeight = empty ? EmptyListHeight : ListHeight;
            }
}

void EventBadgeRewardView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    entity.AddGameOpenListener(Weak<IGameOpenListener>(this));
    OkayButton->AddClickListener([this] { Okay(); });
    UpdateView();
}

// Shared by the Okay button, the close button and the background. Clearing the flag ends the
// request, so the next opening of the panel does not show the popup again. The parent is closed
// only if it still exists and is enabled.
void EventBadgeRewardView::Okay()
{
    Popup->SetActive(false);
    _contexts->game.isEventBadgeRewardView(false);
    if (_parentEntity && _parentEntity->IsEnabled())
        _parentEntity->isOpen(false);
}

void EventBadgeRewardView::UpdateView()
{
    GameContext& game = _contexts->game;
    const GameEntity* active = game.activeEventEntity();
    // Shown once for each badge asked for, over the panel that opened for it.
    const bool asked = game.isEventBadgeRewardView() && !game.eventBadgeRewardViewEntity()->hasTimer();
    // Four things must hold: a running event, a request without a timer, a parent entity, and that
    // parent being open. This line also hides the popup when one of them fails, so it has to come
    // before the return below.
    Popup->SetActive(active && asked && _parentEntity && _parentEntity->isOpen());
    if (!active)
        return;
    const int tier = active->hasEventTier() ? active->eventTier().Value : -1;
    RewardText->SetText(std::string("You’ve earned the ") + (tier == 0 ? "Bronze" : "Silver") +
                        " Badge! Keep playing to earn the other badges!");
    brindle::Engine& engine = Object().Engine();
    // No badge yet has no tier icon to show.
    const AssetRef<Sprite>* badge = EventBadgeExtensions::GetCurrentBadgeIcon(game);
    BadgeIcon->Object().SetActive(badge != nullptr);
    if (badge)
        BadgeIcon->SetSprite(SpriteOf(engine, *badge));
    EventIcon->SetSprite(SpriteOf(engine, EventBadgeExtensions::GetCurrentEventAssets(game).Icon));
}

void OpenBadgeView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { UiContextExtensions::OpenBadgeOverview(*_contexts); });
}

namespace
{

// Builds one row of the overview, laid out from left to right as event icon, texts and badge, and
// gives the BadgeElement its references. The overview runs it through a template, once per row.
void BuildBadgeElement(SceneObject& root)
{
    if (!root.Get<RectTransform>())
        root.Add<RectTransform>();
    root.Add<LayoutElement>().PreferredHeight = 168;
    auto& card = root.Add<UiImage>();
    card.SetRounded(kit::Size::ButtonCorner);
    card.SetTint(kit::Palette::Panel);
    // The card is only a backdrop, so it is kept out of pointer hits.
    card.SetRaycastTarget(false);
    auto& layout = root.Add<RowLayout>();
    layout.Padding = {kit::Size::Step * 2, kit::Size::Step * 2, kit::Size::Step, kit::Size::Step};
    layout.Spacing = kit::Size::Step * 2;
    layout.ChildAlignment = {0.0f, 0.5f};
    layout.ControlChildWidth = layout.ControlChildHeight = true;
    auto& row = root.Add<BadgeElement>();
    // The icon sits in a slot of fixed width. SetEmpty switches off the icon but not the slot, so
    // the texts of an empty row still line up with those of the others.
    SceneObject& iconSlot = Part(root, "EventIconSlot");
    auto& slot = iconSlot.Add<LayoutElement>();
    slot.PreferredWidth = slot.PreferredHeight = 132;
    UiImage& eventIcon = Picture(iconSlot, "EventIcon", 132);
    row.EventIcon = eventIcon;
    SceneObject& texts = Part(root, "Texts");
    auto& textsSize = texts.Add<LayoutElement>();
    textsSize.PreferredWidth = 440;
    // The texts take up the spare width, which pushes the badge to the right end of the row.
    textsSize.FlexibleWidth = 1;
    auto& column = texts.Add<ColumnLayout>();
    column.ControlChildWidth = column.ControlChildHeight = column.ExpandChildWidth = true;
    column.ChildAlignment = {0.0f, 0.5f};
    // One loop builds both lines and tells them apart by the first letter: 'E' picks the event
    // name and its text size, anything else the badge name. Another entry starting with E would
    // overwrite the EventName reference.
    for (const char* name : {"EventName", "BadgeName"})
    {
        SceneObject& line = Part(texts, name);
        line.Add<LayoutElement>().PreferredHeight = kit::Size::ButtonText + kit::Size::Step;
        auto& text = line.Add<Text>();
        text.SetAutoSize(kit::Size::SmallestText, name[0] == 'E' ? kit::Size::ButtonText : kit::Size::Text);
        text.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
        text.SetWrap(false);
        kit::SetTextColour(text, kit::Palette::Ink);
        (name[0] == 'E' ? row.EventName : row.BadgeName) = text;
    }
    row.Badge = Picture(root, "Badge", 132);
    GameAssets& assets = GameAssets::Of(root.Engine());
    // Both empty icons are loaded while the row is built and kept by the row, so SetEmpty can swap
    // them without reaching for the assets.
    row.EmptyIcon = assets.Sprite(EmptyBadge);
    row.EmptyIconActive = assets.Sprite(EmptyBadgeActive);
}

void BuildBadgeOverviewPanel(SceneObject& root)
{
    SceneObject& body = kit::UiPopup(root, "Badges");
    auto& view = root.Add<BadgeOverview>();
    kit::Paragraph(body, "A badge for every weekly event you cooked your way through.");
    SceneObject& list = kit::List(body, BadgeOverview::ListHeight);
    view._badgeParent = Weak<SceneObject>(&list);
    // Only the template is stored here; the rows are made from it in Fill, under the list set one
    // line above.
    view._badgeTemplate = Template("BadgeElement", BuildBadgeElement);
    // The icon and the note live in the same list as the rows. Fill destroys only the rows it
    // remembers, so these two outlast each refill and are just switched on and off.
    view.EmptyBadgeIcon = kit::Icon(list, GameAssets::Of(root.Engine()).Sprite(EmptyBadge), 160);
    view.EmptyBadgeIcon->SetPreserveAspect(true);
    view.EmptyNote = kit::Paragraph(list, "No badges yet: reach a weekly event's goals to earn your first.");
}

} // namespace

// Builds the popup hidden under the given root. The view sits on the very object it shows and
// hides, and UpdateView decides when it appears.
EventBadgeRewardView& EventBadgeViews::BuildRewardPopup(SceneObject& root)
{
    SceneObject& popup = Part(root, "BadgeReward");
    popup.Require<RectTransform>().FillParent();
    SceneObject& body = kit::Popup(popup, "New badge!");
    auto& view = popup.Add<EventBadgeRewardView>();
    view.Popup = popup;
    SceneObject& icons = kit::Row(body);
    icons.Require<LayoutElement>().PreferredHeight = 220;
    view.EventIcon = Picture(icons, "EventIcon", 200);
    view.BadgeIcon = Picture(icons, "BadgeIcon", 200);
    view.RewardText = kit::Paragraph(body, "");
    BeveledViewButton& okay = kit::Button(kit::Row(body), "Okay", kit::Tone::Go);
    view.OkayButton = okay;
    // The popup's own close button and the dim around it say okay too.
    kit::PopupCloseButton(popup).AddClickListener([&view] { view.Okay(); });
    // These handlers hold the view by reference, so the buttons must not outlive it.
    kit::PopupBackground(popup).AddClickListener([&view] { view.Okay(); });
    popup.SetActive(false);
    return view;
}

// Only the overview is registered by name. The reward popup is built straight into its panel, and
// the row template is carried by the overview itself.
void EventBadgeViews::RegisterTemplates(Engine& engine)
{
    RegisterTemplate(engine, BadgeOverview::TemplateName, BuildBadgeOverviewPanel);
}

} // namespace brindle

/*
 * Picks the look of an event week from the assets list in the event's config, and the look of a
 * badge tier from the badge config. A week is looked up by event id, while a tier is itself the
 * index into the badge lists, 0 for Bronze to 2 for Gold. The icon, colour and text lists must
 * therefore keep one order.
 */
#include "liveops/events/EventBadgeExtensions.h"

#include "framework/ui/StringExtensions.h"
#include "generated/Contexts.h"
#include "liveops/events/EventExtensions.h"
#include "model/config/EventConfig.h"
#include "model/config/IEventBadgeConfig.h"

#include <stdexcept>

namespace brindle::EventBadgeExtensions
{

const std::vector<EventAssets>& GetCurrentAssetsList(GameContext& context, int eventId)
{
    return EventExtensions::GetEventConfig(context, eventId).EventAssets;
}

int GetEventCount(GameContext& context, int eventId)
{
    return int(GetCurrentAssetsList(context, eventId).size());
}

const EventAssets& GetEventAssets(GameContext& context, int eventId)
{
    const auto& assets = GetCurrentAssetsList(context, eventId);
    if (assets.empty())
        throw std::out_of_range("The event of id " + std::to_string(eventId) + " has no EventAssets");
    const int n = int(assets.size());
    // Later ids are divided by the number of types first and wrapped after. With 4 types and 3
    // looks, events 28 to 31 all give 7 % 3 = 1 and event 32 gives 8 % 3 = 2, while event 25 still
    // gives 25 % 3 = 1.
    const int entry = eventId <= EventExtensions::LastEventIdBeforeVersion21
                          ? eventId % n
                          : eventId / EventExtensions::EventTypesLenght(context) % n;
    return assets.at(std::size_t(entry));
}

const EventAssets& GetCurrentEventAssets(GameContext& context)
{
    return GetEventAssets(context, EventExtensions::GetCurrentEventId(context));
}

const AssetRef<Sprite>& GetBadgeTierIcon(GameContext& context, int tier)
{
    return context.eventBadgeConfig().Value->BadgeTierIcons().at(std::size_t(tier));
}

const Color& GetBadgeTierColor(GameContext& context, int tier)
{
    return context.eventBadgeConfig().Value->BadgeTierColors().at(std::size_t(tier));
}

const Color& GetBadgeTierTextColor(GameContext& context, int tier)
{
    return context.eventBadgeConfig().Value->BadgeTierTextColors().at(std::size_t(tier));
}

std::string GetBadgeText(GameContext& context, int tier)
{
    static const char* const names[] = {"Bronze", "Silver", "Gold"};
    if (tier < 0 || tier > 2)
        throw std::out_of_range("No badge tier " + std::to_string(tier));
    return StringExtensions::Colorize(names[tier], GetBadgeTierTextColor(context, tier));
}

const AssetRef<Sprite>* GetCurrentBadgeIcon(GameContext& context)
{
    GameEntity* active = context.activeEventEntity();
    // No running event counts as tier 0, while a running one carries -1 from its start and so
    // gives null.
    const int tier = active && active->hasEventTier() ? active->eventTier().Value : 0;
    if (tier < 0)
        return nullptr;
    return &GetBadgeTierIcon(context, tier);
}

} // namespace brindle::EventBadgeExtensions

/*
 * Keeps one table that ties each product id to its store name and product type, and derives the
 * Android names, the iOS names and the types from it as separate maps. A row added to the table
 * therefore appears in all three.
 */
#include "services/iap/IapId.h"

#include "platform/store/Purchasing.h"

namespace brindle
{
namespace
{

// The ids ascend in table order, so the maps keep it.
const std::map<int, std::pair<std::string, ProductType>>& Table()
{
    // A function-local static is built on first use, so it is ready when the maps below are filled
    // during static initialization.
    static const std::map<int, std::pair<std::string, ProductType>> table{
        {IapId::GemBundle0, {"gem_bundle_0", ProductType::Consumable}},
        {IapId::GemBundle1, {"gem_bundle_1", ProductType::Consumable}},
        {IapId::GemBundle2, {"gem_bundle_2", ProductType::Consumable}},
        {IapId::GemBundle3, {"gem_bundle_3", ProductType::Consumable}},
        {IapId::GemBundle4, {"gem_bundle_4", ProductType::Consumable}},
        {IapId::GemBundle5, {"gem_bundle_5", ProductType::Consumable}},
        {IapId::PermanentBoost, {"permanent_boost", ProductType::NonConsumable}},
        {IapId::ChestOffer0, {"chest_offer_0", ProductType::Consumable}},
        {IapId::ChestOffer1, {"chest_offer_1", ProductType::Consumable}},
        {IapId::AdTicketBundle0, {"ad_ticket_bundle_0", ProductType::Consumable}},
        {IapId::AdTicketBundle1, {"ad_ticket_bundle_1", ProductType::Consumable}},
        {IapId::AdTicketBundle2, {"ad_ticket_bundle_2", ProductType::Consumable}},
        {IapId::AdTicketOffer, {"ad_ticket_offer", ProductType::Consumable}},
        {IapId::SmallEventOffer, {"small_event_offer", ProductType::Consumable}},
        {IapId::BigEventOffer, {"big_event_offer", ProductType::Consumable}},
    };
    return table;
}

// Copies one part of each row into a new map under the same ids. The value type follows from what
// pick returns, with reference and const removed.
template <class F>
auto Column(F&& pick)
{
    std::map<int, std::decay_t<decltype(pick(Table().begin()->second))>> column;
    for (const auto& [id, entry] : Table())
        column.emplace(id, pick(entry));
    return column;
}

} // namespace

const std::map<int, std::string> IapId::StoreStringsAndroid = Column([](const auto& entry) { return entry.first; });
// Here "gem_bundle_0" gets the prefix in front, while the Android map uses it as it stands.
const std::map<int, std::string> IapId::StoreStringsIOS =
    Column([](const auto& entry) { return "com.zettlewood.morvandine." + entry.first; });
const std::map<int, ProductType> IapId::ProductTypes = Column([](const auto& entry) { return entry.second; });

// Returns the keys in the order of the store map.
std::vector<int> IapId::GetIapIds() const
{
    std::vector<int> ids;
    for (const auto& [id, store] : GetStoreStrings())
        ids.push_back(id);
    return ids;
}

} // namespace brindle

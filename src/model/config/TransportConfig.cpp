/*
 * Turns a customer's id into a look by indexing each part and colour list with it, writes the
 * results to the entity and finally attaches the view. The spaceship variant follows the same path
 * but first draws a random number that decides between two sets of parts.
 */
#include "model/config/TransportConfig.h"

#include "engine/core/Random.h"
#include "generated/GameEntity.h"
#include "model/views/GameViews.h"

#include <cstdint>

namespace brindle
{

namespace
{

// Picks an entry by index, wrapping round at both ends, or returns none for an empty list, which
// also avoids a remainder by zero. Adding count before the second remainder keeps negative indices
// in range: with 3 entries, index -1 gives -1, then 2, and index 7 gives 1.
template <class T>
T Wrapped(const std::vector<T>& list, std::int32_t index, T none)
{
    if (list.empty())
        return none;
    const std::int32_t count = std::int32_t(list.size());
    return list[std::size_t(((index % count) + count) % count)];
}

} // namespace

void CustomerConfigurator::Customize(const Contexts& contexts, const CustomerConfigData& config, GameEntity& customer,
                                     Random&) const
{
    // The same id always gives the same look for unchanged lists. With 3 bodies and 4 heads, id 7
    // takes body 1 and head 3.
    const std::int32_t i = std::int32_t(customer.id().Value);
    customer.ReplaceCharacterBodyId(Wrapped(config.BodyIds, i, std::string()));
    customer.ReplaceCharacterHeadId(Wrapped(config.HeadIds, i, std::string()));
    customer.ReplaceCharacterHairId(Wrapped(config.HairIds, i, std::string()));
    customer.ReplaceCharacterHatId(Wrapped(config.HatIds, i, std::string()));
    const Color clear{0, 0, 0, 0};
    customer.ReplaceCharacterHairColor(Wrapped(config.HairColors, i, clear));
    customer.ReplaceCharacterSkinColor(Wrapped(config.SkinColors, i, clear));
    customer.ReplaceCharacterClothingColor(Wrapped(config.ClothingColors, i, clear));
    GameEntityExtensions::AddViewFromTemplate(contexts, customer, Template("CustomerView"));
}

void SpaceshipCustomerConfigurator::Customize(const Contexts& contexts, const CustomerConfigData& config,
                                              GameEntity& customer, Random& random) const
{
    const std::int32_t i = std::int32_t(customer.id().Value);
    const Color clear{0, 0, 0, 0};
    // Drawn once per customer, before either branch, so both kinds use up the same amount of the
    // random sequence.
    const bool alien = random.Value() < 0.2f;
    customer.ReplaceCharacterBodyId(Wrapped(config.BodyIds, i, std::string()));
    if (alien)
    {
        customer.ReplaceCharacterHeadId("EquipmentItems/Head_Alien");
        // Empty ids replace any hat and hair set earlier; hair and skin colours are not written in
        // this branch.
        customer.ReplaceCharacterHatId("");
        customer.ReplaceCharacterHairId("");
    }
    else
    {
        customer.ReplaceCharacterHeadId(Wrapped(config.HeadIds, i, std::string()));
        customer.ReplaceCharacterHatId("EquipmentItems/Hat_EventHelmet");
        customer.ReplaceCharacterHairId(Wrapped(config.HairIds, i, std::string()));
        customer.ReplaceCharacterHairColor(Wrapped(config.HairColors, i, clear));
        customer.ReplaceCharacterSkinColor(Wrapped(config.SkinColors, i, clear));
    }
    customer.ReplaceCharacterClothingColor(Wrapped(config.ClothingColors, i, clear));
    GameEntityExtensions::AddViewFromTemplate(contexts, customer, Template("CustomerView"));
}

} // namespace brindle

#pragma once

#include "model/ComponentTypes.h"
#include "model/DateTime.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/savegame/EconomySavegames.h"
#include "model/savegame/EventSavegame.h"
#include "model/savegame/RecordFields.h"
#include "model/savegame/RestaurantSavegame.h"
#include "model/savegame/Savegame.h"
#include "model/savegame/ShopSavegame.h"

#include <memory>

namespace brindle
{

// What the savegame migration to version 14 refunded for the artifacts of older versions.
struct Migration_14_Savegame
{
    double RefundedGems = 0.0;

    static constexpr auto Fields() { return std::tuple{Field("RefundedGems", &Migration_14_Savegame::RefundedGems)}; }
};

// Outcomes of migrations that the player is still to be told of.
struct MigrationsSavegame
{
    // Null when no refund is waiting to be shown.
    std::shared_ptr<brindle::Migration_14_Savegame> Migration_14;

    static constexpr auto Fields() { return std::tuple{Field("Migration_14", &MigrationsSavegame::Migration_14)}; }
};

// When the game was last seen running, in UTC.
struct TimeSavegame
{
    DateTime LastOnlineDateUTC = ZeroDate;

    static constexpr auto Fields() { return std::tuple{Field("LastOnlineDateUTC", &TimeSavegame::LastOnlineDateUTC)}; }
};

// Once true, the rate-us prompt never shows again.
struct RateUsSavegame
{
    bool HasRated = false;

    static constexpr auto Fields() { return std::tuple{Field("HasRated", &RateUsSavegame::HasRated)}; }
};

// Tutorials that the game runs once.
struct TutorialSavegame
{
    bool ActiveSkillTutorialComplete = false;

    static constexpr auto Fields()
    {
        return std::tuple{Field("ActiveSkillTutorialComplete", &TutorialSavegame::ActiveSkillTutorialComplete)};
    }
};

// The game's record inside the savegame: one record for each feature that keeps progress.
struct BrindlecourtSavegame final : GameSavegame
{
    std::shared_ptr<brindle::CurrencySavegame> CurrencySavegame;
    std::shared_ptr<brindle::AdTicketSavegame> AdTicketSavegame;
    std::shared_ptr<brindle::AdBoostSavegame> AdBoostSavegame;
    // The normal restaurant being played.
    std::shared_ptr<brindle::RestaurantSavegame> RestaurantSavegame;
    std::shared_ptr<brindle::ShopSavegame> ShopSavegame;
    // Null before the first event.
    std::shared_ptr<brindle::EventSavegame> EventSavegame;
    std::shared_ptr<brindle::EventCompletionSavegame> EventCompletionSavegame;
    std::shared_ptr<brindle::BoostsSavegame> BoostsSavegame;
    std::shared_ptr<brindle::CharacterSavegame> CharacterSavegame;
    std::shared_ptr<brindle::RestaurantUpgradesSavegame> RestaurantUpgradesSavegame;
    GameMode LastGameMode = GameMode::Normal;
    std::shared_ptr<brindle::RateUsSavegame> RateUsSavegame;
    std::shared_ptr<brindle::MigrationsSavegame> MigrationsSavegame;
    std::shared_ptr<brindle::TutorialSavegame> TutorialSavegame;
    std::shared_ptr<brindle::TimeSavegame> TimeSavegame;

    static constexpr auto Fields()
    {
        using S = BrindlecourtSavegame;
        return std::tuple{Field("CurrencySavegame", &S::CurrencySavegame),
                          Field("AdTicketSavegame", &S::AdTicketSavegame),
                          Field("AdBoostSavegame", &S::AdBoostSavegame),
                          Field("RestaurantSavegame", &S::RestaurantSavegame),
                          Field("ShopSavegame", &S::ShopSavegame),
                          Field("EventSavegame", &S::EventSavegame),
                          Field("EventCompletionSavegame", &S::EventCompletionSavegame),
                          Field("BoostsSavegame", &S::BoostsSavegame),
                          Field("CharacterSavegame", &S::CharacterSavegame),
                          Field("RestaurantUpgradesSavegame", &S::RestaurantUpgradesSavegame),
                          Field("LastGameMode", &S::LastGameMode),
                          Field("RateUsSavegame", &S::RateUsSavegame),
                          Field("MigrationsSavegame", &S::MigrationsSavegame),
                          Field("TutorialSavegame", &S::TutorialSavegame),
                          Field("TimeSavegame", &S::TimeSavegame)};
    }
};

} // namespace brindle

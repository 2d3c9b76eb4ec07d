#pragma once

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/OrderedSet.h"
#include "model/savegame/RecordFields.h"

#include <memory>
#include <string>

namespace brindle
{

// The game's own record inside the savegame: the framework holds it without knowing its fields.
struct GameSavegame
{
    virtual ~GameSavegame() = default;
};

// The in-app products bought, by numeric purchase id.
struct IapSavegame
{
    OrderedSet<int> BoughtIapIds;

    static constexpr auto Fields() { return std::tuple{Field("BoughtIapIds", &IapSavegame::BoughtIapIds)}; }
};

// When, and with which version, the savegame was first made.
struct InstallSavegame
{
    DateTime FirstOpenUtc = ZeroDate;
    std::string InstallVersion;

    static constexpr auto Fields()
    {
        return std::tuple{Field("FirstOpenUtc", &InstallSavegame::FirstOpenUtc),
                          Field("InstallVersion", &InstallSavegame::InstallVersion)};
    }
};

// The content of a savegame.
struct SavegameData
{
    // Always a BrindlecourtSavegame.
    std::shared_ptr<brindle::GameSavegame> GameSavegame;
    std::shared_ptr<brindle::IapSavegame> IapSavegame;
    std::shared_ptr<brindle::InstallSavegame> InstallSavegame;

    static constexpr auto Fields()
    {
        return std::tuple{Field("GameSavegame", &SavegameData::GameSavegame),
                          Field("IapSavegame", &SavegameData::IapSavegame),
                          Field("InstallSavegame", &SavegameData::InstallSavegame)};
    }
};

// The root of the savegame: everything the player has achieved, written whole to the savegame file and its backup.
struct Savegame
{
    Guid Id;
    // The version of the content's shape; the current one once loaded.
    int Version = 0;
    std::shared_ptr<SavegameData> Data;

    static constexpr auto Fields()
    {
        return std::tuple{Field("Id", &Savegame::Id), Field("Version", &Savegame::Version),
                          Field("Data", &Savegame::Data)};
    }
};

} // namespace brindle

#pragma once

namespace brindle
{

// The savegame version that this game writes. Everything that needs the number asks one of these.
class ICurrentSavegameVersionProvider
{
public:
    virtual ~ICurrentSavegameVersionProvider() = default;
    virtual int Version() const = 0;
};

class CurrentSavegameVersionProvider final : public ICurrentSavegameVersionProvider
{
public:
    int Version() const override { return 14; }
};

} // namespace brindle

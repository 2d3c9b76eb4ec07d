#include "liveops/gamemode/GameModeSwitch.h"
#include "support/FreshContexts.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(GameModeSwitch, OneRunsAtATimeAndItsEndIsHeardOnce)
{
    testing::FreshContexts contexts;
    GameContext& game = contexts->game;
    EXPECT_FALSE(GameModeSwitch::IsRunning(game));
    EXPECT_TRUE(GameModeSwitch::TryBegin(game));
    EXPECT_FALSE(GameModeSwitch::TryBegin(game)) << "a second switch is refused";
    EXPECT_FALSE(GameModeSwitch::TakeEnded(game));

    GameModeSwitch::End(game);
    EXPECT_FALSE(GameModeSwitch::IsRunning(game));
    EXPECT_TRUE(GameModeSwitch::TakeEnded(game));
    EXPECT_FALSE(GameModeSwitch::TakeEnded(game));
    GameModeSwitch::End(game);
    EXPECT_FALSE(GameModeSwitch::TakeEnded(game)) << "ending no switch ends nothing";

    // A switch that ends and is followed by another before anyone asked has not ended as far as anyone can tell.
    GameModeSwitch::TryBegin(game);
    GameModeSwitch::End(game);
    GameModeSwitch::TryBegin(game);
    EXPECT_FALSE(GameModeSwitch::TakeEnded(game));
    EXPECT_TRUE(GameModeSwitch::IsRunning(game));
}

} // namespace
} // namespace brindle

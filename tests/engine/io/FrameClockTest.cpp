/*
 * Checks that an engine given a FrameClock sees time move between frames and by the counted frame
 * time. Reader is the root and notes the engine's clock once in each frame.
 */
#include "engine/io/FrameClock.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

struct Reader final : Trackable, IRoot
{
    const Engine& Game;
    std::vector<std::string> Seen;

    explicit Reader(const Engine& game) : Game(game) {}
    void OnFrame() override { Seen.push_back(FormatUtcTime(Game.Clock().Now())); }
};

TEST(FrameClock, MovesOnlyWithFramesAndStandsStillWithinOne)
{
    UtcTime start;
    ASSERT_TRUE(ParseUtcTime("2026-01-05T12:00:00Z", start));
    auto clock = std::make_shared<ManualClock>(start);
    Engine game({.Clock = clock, .EchoConsole = false});
    game.Install(std::make_unique<FrameClock>(clock, game.Time()));
    Reader reader(game);
    game.SetRoot(Weak<IRoot>(&reader));

    game.Frame(0.25);
    game.Frame(0.5);
    // A frame counts at most a third of a second, and so does the clock.
    game.Frame(2.0);
    // An hour added by hand shows up in the next frame along with that frame's own quarter second:
    // 12:00:00.916 becomes 13:00:01.166.
    clock->Advance(3600);
    game.Frame(0.25);

    EXPECT_EQ(reader.Seen, (std::vector<std::string>{"2026-01-05T12:00:00.250Z", "2026-01-05T12:00:00.583Z",
                                                     "2026-01-05T12:00:00.916Z", "2026-01-05T13:00:01.166Z"}));
}

} // namespace
} // namespace brindle

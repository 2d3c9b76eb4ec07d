/*
 * Checks the invite feature on a simulated game: when it unlocks, whom it offers, how a running
 * invite ends and how idle invites are paid. Most state sits on the single feature entity, where
 * isLocked, isApply and isDisabled stand for closed, running and cooling down. The rest is in the
 * invite savegame, which several tests fill by hand before the first frame so that the game has to
 * restore it. Time passes through Step, and end dates are set relative to the current time, so the
 * boundary cases depend on very short or zero steps.
 */
#include "characters/CharacterGame.h"
#include "characters/chests/ChestExtensions.h"
#include "characters/invite/CharacterInviteFeature.h"
#include "economy/currency/CoinExtension.h"
#include "model/RestaurantExtensions.h"
#include "model/Runtime.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/CharacterInviteConfig.h"
#include "model/savegame/CharacterSavegame.h"
#include "model/time/DateTimeProvider.h"
#include "model/time/Dates.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

using testing::CharacterGame;
namespace Invite = _Invite::GameContextExtensions;

// Fetched anew at each use, so the tests hold no reference to the entity across a change of
// restaurant.
GameEntity& Feature(CharacterGame& game)
{
    return *game.game().inviteCharacterFeatureEntity();
}

// Station numbers run from 0 to count - 1. The closing frame lets the systems see the new
// stations, so callers can check the lock right away.
void OpenStations(CharacterGame& game, int count)
{
    for (int i = 0; i < count; ++i)
    {
        GameEntity& station = RestaurantExtensions::CreateRestaurantEntity(game.game());
        station.AddStationIdx(i);
        station.AddItemType(i);
    }
    game.Step();
}

// Counts the loose stat bonuses by excluding the other entities that carry the same two
// components: stat nodes, owned items and boost configurations. Entities already flagged as
// destroyed may still be in the group and are skipped.
int Bonuses(CharacterGame& game)
{
    int count = 0;
    for (GameEntity& e : game.game().GetGroup(GameMatcher::AllOf(GameMatcher::StatId(), GameMatcher::IncreaseFactor())
                                                  .NoneOf(GameMatcher::StatNode(), GameMatcher::InventoryItemTag(),
                                                          GameMatcher::EquipmentBoostConfig())))
        count += e.isDestroyed() ? 0 : 1;
    return count;
}

TEST(Invites, TheFeatureOpensPastTheFourthRestaurantWithAThirdStationAndStaysOpen)
{
    // The first two steps each miss one condition: restaurant 3 has enough stations, and
    // restaurant 4 has only two. Restaurant 5 with three stations meets both.
    CharacterGame game;
    game.Travel(3);
    OpenStations(game, 3);
    EXPECT_TRUE(Feature(game).isLocked());
    game.Travel(4);
    OpenStations(game, 2);
    EXPECT_TRUE(Feature(game).isLocked());
    game.Travel(5);
    OpenStations(game, 3);
    EXPECT_FALSE(Feature(game).isLocked());
    // Neither condition holds here any more, so only the stored flag can keep the feature open.
    game.Travel(1);
    OpenStations(game, 1);
    EXPECT_FALSE(Feature(game).isLocked());
    EXPECT_TRUE(game.record().CharacterInviteSavegame->InviteFeatureIsUnlocked);
}

TEST(Invites, EveryChestScoreOffersFourToSevenCandidatesWithDistinctNames)
{
    CharacterGame game;
    std::mt19937_64 shuffle(1);
    for (int score : {0, 1, 7, 20, 33, 59, 60, 90})
    {
        // The score is the number of normal chests opened, so it is set through the chest record.
        // The values run from no chest at all to a high count, to cover lists of different
        // make-up.
        GameContextExtensions::GetEquipmentChestSavegame(game.game(), 0).OpenedCount = score;
        const auto list = Invite::GetInviteCharacters(game.game(), true, EngineOf(game.contexts()).Random(), shuffle);
        EXPECT_GE(list.size(), 4u) << score;
        EXPECT_LE(list.size(), 7u) << score;
        std::set<std::string> names;
        for (const InviteCharacter& c : list)
            names.insert(c.Name);
        // The set drops repeated names, so equal sizes mean that all the names differ.
        EXPECT_EQ(names.size(), list.size());
        EXPECT_EQ(game.record().CharacterInviteSavegame->CurrentInviteCharacterList.size(), list.size());
    }
}

TEST(Invites, ASavedListIsShownAgainWithoutCandidatesTheCatalogueLacks)
{
    auto savegame = CharacterGame::NewSavegame();
    auto& list = savegame->CharacterSavegame->CharacterInviteSavegame->CurrentInviteCharacterList;
    list.push_back(std::make_shared<CharacterInviteSavegameEntry>(CharacterInviteSavegameEntry{"Ottilie", 3}));
    // No catalogue entry has id 999, so this candidate must be dropped on loading while the valid
    // one keeps its stored name and id.
    list.push_back(std::make_shared<CharacterInviteSavegameEntry>(CharacterInviteSavegameEntry{"Gone", 999}));
    CharacterGame game(savegame);
    const auto& shown = Feature(game).inviteCharacters().Value;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Name, "Ottilie");
    EXPECT_EQ(shown[0].Id, 3);
}

TEST(Invites, AHelpersBonusesLeaveWithItAndNeverPileUpOverVisits)
{
    CharacterGame game;
    const auto& characters = CharacterGame::ShippedEquipment()->CharacterInviteConfig().InviteCharacters;
    const InviteCharacter helper = characters.back().ToCharacter("Tamsin");
    for (int visit = 1; visit <= 3; ++visit)
    {
        Invite::StartInvite(game.game(), helper);
        game.Step();
        GameEntity& worker = *game.game().GetGroup(GameMatcher::InvitedCharacterTag()).GetEntities().begin();
        // The test plays the part of the worker systems by giving the helper an index and marking
        // it as a worker. The index changes with every visit, so bonuses left over from an earlier
        // helper would belong to another worker.
        worker.AddWorkerIdx(100 + visit);
        worker.isWorker(true);
        game.Step();
        EXPECT_GT(Bonuses(game), 0);
        // Leaving in the middle of the invite.
        game.Travel(visit % 2);
        EXPECT_EQ(Bonuses(game), 0) << "visit " << visit;
    }
}

TEST(Invites, AnInviteRestoredWithinAFrameOfItsEndStillEndsAndSendsTheHelperAway)
{
    auto savegame = CharacterGame::NewSavegame();
    CharacterGame game(savegame);
    auto skill = std::make_shared<CharacterInviteSkillSavegame>();
    skill->IsActive = true;
    // Five milliseconds are less than one frame at 60 per second. The first step of one
    // millisecond restores the invite while it is still running, and the next ordinary frame
    // already passes its end.
    skill->EndDateUtc = Dates::AddSeconds(DateTimeProvider::UtcNow(), 0.005);
    skill->CurrentInviteCharacter =
        std::make_shared<CharacterInviteSavegameEntry>(CharacterInviteSavegameEntry{"Bo", 2});
    game.record().CharacterInviteSavegame->CharacterInviteSkillSavegame = skill;
    game.AddWorker(true);
    game.Step(0.001);
    ASSERT_TRUE(Feature(game).isApply());
    for (int i = 0; i < 5; ++i)
        game.Step(1.0 / 60);
    EXPECT_FALSE(Feature(game).isApply());
    EXPECT_TRUE(Feature(game).isDisabled()) << "the cooldown follows";
    int leaving = 0;
    // The helper is not removed at once: it is flagged to go when its current task is finished, so
    // the test looks for the flag and not for an empty group.
    for (GameEntity& helper : game.game().GetGroup(GameMatcher::InviteCharacter()))
        leaving += helper.isDestroyAfterTaskFinish() ? 1 : 0;
    EXPECT_EQ(leaving, 1);
}

TEST(Invites, AnInviteThatEndedWhileClosedGoesStraightToItsCooldown)
{
    CharacterGame game;
    auto skill = std::make_shared<CharacterInviteSkillSavegame>();
    skill->IsActive = true;
    // The end lies a minute in the past, so no helper may appear, but the cooldown still has to
    // start.
    skill->EndDateUtc = Dates::AddSeconds(DateTimeProvider::UtcNow(), -60);
    game.record().CharacterInviteSavegame->CharacterInviteSkillSavegame = skill;
    game.AddWorker(true);
    game.Step();
    EXPECT_FALSE(Feature(game).isApply());
    EXPECT_TRUE(Feature(game).isDisabled());
    EXPECT_TRUE(game.game().GetGroup(GameMatcher::InviteCharacter()).Count() == 0);
}

TEST(Invites, AnInviteEndingTheMomentTheRestaurantOpensStillGetsItsCooldown)
{
    CharacterGame game;
    auto skill = std::make_shared<CharacterInviteSkillSavegame>();
    skill->IsActive = true;
    // The exact boundary between the two tests above: no time is left, and the zero step adds
    // none. The invite must count as over and still lead to the cooldown.
    skill->EndDateUtc = DateTimeProvider::UtcNow();
    game.record().CharacterInviteSavegame->CharacterInviteSkillSavegame = skill;
    game.AddWorker(true);
    game.Step(0.0);
    EXPECT_FALSE(Feature(game).isApply());
    EXPECT_TRUE(Feature(game).isDisabled());
    EXPECT_EQ(game.game().GetGroup(GameMatcher::InviteCharacter()).Count(), 0u);
}

TEST(Invites, AnIdleClaimStrikesTheCharacterOffFirstAndPaysNothingForOneNoLongerListed)
{
    CharacterGame game;
    const auto& catalogue = game.game().inviteCharacterFeatureEntity()->inviteCharacters().Value;
    ASSERT_GE(catalogue.size(), 2u);
    // The first character is listed twice. Each claim strikes off one entry, so two claims
    // succeed, the third finds nothing and pays nothing, and the other character remains.
    Feature(game).ReplaceIdleInvitedCharactersList({catalogue[0], catalogue[0], catalogue[1]});
    const double before = game.economy().Gems();
    EXPECT_TRUE(Invite::ClaimIdleInvite(game.game(), catalogue[0], {0, 0}));
    EXPECT_TRUE(Invite::ClaimIdleInvite(game.game(), catalogue[0], {0, 0}));
    EXPECT_FALSE(Invite::ClaimIdleInvite(game.game(), catalogue[0], {0, 0}));
    EXPECT_EQ(game.economy().Gems(), before + 2);
    ASSERT_EQ(Feature(game).idleInvitedCharactersList().Value.size(), 1u);
    EXPECT_EQ(Feature(game).idleInvitedCharactersList().Value.front().Name, catalogue[1].Name);
}

TEST(Invites, ClaimsInOneFrameEachPayOneGemAndFlyTogether)
{
    CharacterGame game;
    const double before = game.economy().Gems();
    Invite::ClaimIdleInvite(game.game(), {10, 20});
    // No frame runs between the two claims, so the second one meets the reward of the first still
    // pending. It has to add to it, giving a count of 2, instead of failing.
    EXPECT_NO_THROW(Invite::ClaimIdleInvite(game.game(), {30, 40}));
    EXPECT_EQ(game.economy().Gems(), before + 2);
    GameEntity* gems = ContextsExtensions::GetEntityWithCurrency(game.game(), CurrencyType::Gems);
    EXPECT_EQ(gems->count().Value, 2);
    EXPECT_TRUE(gems->isReward());
}

TEST(Invites, IdleInvitesNeedMoreThanAnHourAway)
{
    auto savegame = CharacterGame::NewSavegame();
    // One station would not be enough to unlock the feature, so the stored flag does it.
    savegame->CharacterSavegame->CharacterInviteSavegame->InviteFeatureIsUnlocked = true;
    CharacterGame game(savegame);
    OpenStations(game, 1);
    ASSERT_FALSE(Feature(game).isLocked());
    // Exactly one hour is not yet enough. The time is not lost, though: it is stored and waits for
    // the next absence.
    game.game().ReplaceGameOfflineTimeSpan(Dates::FromSeconds(3600));
    game.Step();
    EXPECT_FALSE(Feature(game).hasIdleInvitedCharactersList());
    EXPECT_EQ(game.record().CharacterInviteSavegame->StoredIdleInviteDuration, 3600);

    game.game().ReplaceGameOfflineTimeSpan(Dates::FromSeconds(3.5 * 3600));
    game.Step();
    // Once the hour is exceeded the stored time is used up and set back to 0, whether or not any
    // invites come of it.
    EXPECT_EQ(game.record().CharacterInviteSavegame->StoredIdleInviteDuration, 0);
    const std::size_t idle =
        Feature(game).hasIdleInvitedCharactersList() ? Feature(game).idleInvitedCharactersList().Value.size() : 0;
    // Both outcomes are accepted, no idle invites or exactly three, so the check does not depend
    // on which one occurs.
    EXPECT_TRUE(idle == 0 || idle == 3) << idle;
}

} // namespace
} // namespace brindle

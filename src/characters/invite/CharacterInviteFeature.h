#pragma once

#include "ecs/Systems.h"
#include "generated/Contexts.h"
#include "model/config/equipment/InviteCharacter.h"

#include <random>
#include <vector>

namespace brindle
{

class Random;

// Characters invited to help in the restaurant for a while, the cooldown after, and the characters who invited the
// player's own while the game was closed.
class CharacterInviteFeature final : public ecs::Feature
{
public:
    explicit CharacterInviteFeature(Contexts& contexts);

private:
    // The candidates' order, apart from the engine's random sequence; seeded from the clock.
    std::mt19937_64 _shuffle;
};

inline constexpr const char* IdleCharacterInvitedView = "IdleCharacterInvitedUiView";
inline constexpr const char* WorkerRemoveParticlesTemplate = "WorkerRemoveParticlesView";

namespace _Invite::GameContextExtensions
{
// The normal chests opened so far.
int GetCurrentChestScore(GameContext& context);
// The saved candidates, or a new draw that replaces them when forced or when none are saved.
std::vector<InviteCharacter> GetInviteCharacters(GameContext& context, bool forceNew, Random& random,
                                                 std::mt19937_64& shuffle);
// The helper's worker request, in the player's area.
GameEntity& CreateInviteCharacter(GameContext& context, const InviteCharacter& character);
// Starts the invite of the candidate: the feature's Apply, then the helper.
void StartInvite(GameContext& context, const InviteCharacter& character);
// Pays the one gem of an idle invite and starts it flying from the screen position.
void ClaimIdleInvite(GameContext& context, Vector2 screenPosition);
// Strikes the character off the idle invites and pays its gem; false, and nothing paid, when it is not (or no
// longer) among them.
bool ClaimIdleInvite(GameContext& context, const InviteCharacter& character, Vector2 screenPosition);
} // namespace _Invite::GameContextExtensions

namespace UiContextExtensions
{
// Queues the popup of idle invites, made once for the restaurant.
UiEntity& OpenIdleCharacterInvitedUiView(Contexts& contexts);
} // namespace UiContextExtensions

} // namespace brindle

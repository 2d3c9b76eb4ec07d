#include "framework/audio/GameAudioFeature.h"

#include "ecs/ReactiveSystem.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/GameModeContextExtensions.h"
#include "model/Runtime.h"
#include "model/config/ConfigAssets.h"
#include "model/config/EventConfig.h"
#include "model/config/IAudioConfig.h"
#include "model/config/IWorldConfig.h"

#include <stdexcept>

namespace brindle
{
namespace
{

constexpr float MusicVolume = 0.5f;

// Asks for the restaurant's tune when a restaurant is entered, also one still waiting for its opening, so that a
// first visit is not silent while the player reads the opening panel; and when a newly bought one is opened, unless
// its tune already plays: the tune at the restaurant id (in an event, the event type) wrapped round the list of normal
// or event tunes.
class RestaurantMusicSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantMusicSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, {GameMatcher::RestaurantId().Added(), GameMatcher::Locked().Removed()}),
          _contexts(contexts),
          _lists(contexts.audio.GetGroup(AudioMatcher::PlayList()))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.hasRestaurantId(); }

    void Execute(std::span<GameEntity* const>) override
    {
        for (AudioEntity* list : _lists.GetEntities(_buffer))
            if (!list->isDestroyed())
                return;
        GameContext& game = _contexts.game;
        const int id = game.restaurantId().Value;
        const std::vector<AssetRef<AudioClip>>& tracks = Tracks(id);
        if (tracks.empty())
            throw std::runtime_error("No music tracks are configured for restaurant " + std::to_string(id));
        const int count = int(tracks.size());
        const AssetRef<AudioClip>& track = tracks[std::size_t(((id % count) + count) % count)];
        Engine& engine = EngineOf(_contexts);
        AudioEntity& request = _contexts.audio.CreateEntity();
        request.AddPlayList({GameAssets::Of(engine).Clip(engine, track)});
        request.AddVolume(MusicVolume);
        request.isLooped(true);
    }

    const std::vector<AssetRef<AudioClip>>& Tracks(int id)
    {
        GameContext& game = _contexts.game;
        if (GameModeContextExtensions::IsGameMode(game, GameMode::Event))
            return ConfigAssets::Shared().Get(game.worldConfig().Value->Events().at(std::size_t(id))).MusicTracks;
        return game.audioConfig().Value->MusicTracks();
    }

    Contexts& _contexts;
    ecs::Group<AudioEntity>& _lists;
    std::vector<AudioEntity*> _buffer;
};

// Leaving a restaurant ends every play list, asked for or playing.
class RestaurantStopMusicSystem final : public ecs::ReactiveSystem<GameEntity>
{
public:
    explicit RestaurantStopMusicSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game, GameMatcher::ExitRestaurant().Added()),
          _contexts(contexts),
          _lists(contexts.audio.GetGroup(AudioMatcher::PlayList()))
    {}

private:
    bool Filter(const GameEntity& e) const override { return e.isExitRestaurant(); }

    void Execute(std::span<GameEntity* const>) override
    {
        for (AudioEntity* e : _lists.GetEntities(_buffer))
            e->isDestroyed(true);
    }

    Contexts& _contexts;
    ecs::Group<AudioEntity>& _lists;
    std::vector<AudioEntity*> _buffer;
};

} // namespace

GameAudioFeature::GameAudioFeature(Contexts& contexts) : Feature("GameAudioFeature")
{
    Add<RestaurantMusicSystem>(contexts);
    Add<RestaurantStopMusicSystem>(contexts);
}

} // namespace brindle

/*
 * Turns button events into sound requests on the Audio context. The three entry points differ only
 * in the IAudioConfig getter they pass on; the shared path returns silently when the contexts,
 * assets, audio or configuration are absent.
 */
#include "framework/buttons/ButtonSounds.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"

namespace brindle
{
namespace
{

void Play(Engine& engine, const AssetRef<AudioClip>& (IAudioConfig::*clip)() const)
{
    Contexts* contexts = FindContextsOf(engine);
    GameAssets* assets = engine.Find<GameAssets>();
    if (!contexts || !assets || !engine.Find<Audio>() || !contexts->game.hasAudioConfig())
        return;
    const IAudioConfig* config = contexts->game.audioConfig().Value.get();
    if (!config)
        return;
    // Created only after the lookups have succeeded, so an early return leaves no request without
    // a clip behind.
    AudioEntity& request = contexts->audio.CreateEntity();
    request.AddAudioClip(assets->Clip(engine, (config->*clip)()));
    // A request lives for the frame in which the audio feature plays it.
    request.isDestroyed(true);
}

} // namespace

void ButtonSounds::PlayDown(Engine& engine)
{
    Play(engine, &IAudioConfig::ButtonDownSfx);
}

void ButtonSounds::PlayUp(Engine& engine)
{
    Play(engine, &IAudioConfig::ButtonUpSfx);
}

void ButtonSounds::PlayDenied(Engine& engine)
{
    Play(engine, &IAudioConfig::ButtonDeniedSfx);
}

} // namespace brindle

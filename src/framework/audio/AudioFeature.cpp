#include "framework/audio/AudioFeature.h"

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/audio/AudioSourceViews.h"
#include "framework/audio/MuteSaveSystem.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

namespace brindle
{
namespace
{

// The scene objects of the run's sources, which end with the run's feature list: a tune fading out when the game
// ends is cut off rather than left playing into the next run.
class SourceObjects
{
public:
    SourceObjects() = default;
    SourceObjects(const SourceObjects&) = delete;
    SourceObjects& operator=(const SourceObjects&) = delete;
    ~SourceObjects()
    {
        for (const Weak<SceneObject>& object : _objects)
            if (SceneObject* live = object.Get())
                live->DestroyImmediate();
    }

    SceneObject& Make(Engine& engine, std::string_view templateName)
    {
        RegisterAudioSourceTemplates(engine);
        std::erase_if(_objects, [](const Weak<SceneObject>& object) { return !object; });
        SceneObject& object = engine.Scene().Instantiate(Template(templateName));
        _objects.emplace_back(&object);
        return object;
    }

private:
    std::vector<Weak<SceneObject>> _objects;
};

class AudioMuteSaveSystem final : public MuteSaveSystem
{
public:
    explicit AudioMuteSaveSystem(Contexts& contexts)
        : MuteSaveSystem(contexts, AudioMatcher::MuteAudio(), "AudioMute", &AudioContext::isMuteAudio,
                         &AudioContext::isMuteAudio)
    {}
};

class MusicMuteSaveSystem final : public MuteSaveSystem
{
public:
    explicit MusicMuteSaveSystem(Contexts& contexts)
        : MuteSaveSystem(contexts, AudioMatcher::MuteMusic(), "MusicMute", &AudioContext::isMuteMusic,
                         &AudioContext::isMuteMusic)
    {}
};

// Plays each one-shot request on the shared source, at its Volume or 1, and removes it; while sound effects are
// muted a request is removed unplayed. Music sources carry a clip too, but also a play list, and are left alone.
class PlayOneShotAudioClipSystem final : public ecs::ReactiveSystem<AudioEntity>
{
public:
    PlayOneShotAudioClipSystem(Contexts& contexts, std::shared_ptr<SourceObjects> objects)
        : ReactiveSystem(contexts.audio, AudioMatcher::AudioClip().Added()),
          _contexts(contexts),
          _objects(std::move(objects)),
          _sources(contexts.audio.GetGroup(AudioMatcher::AllOf(AudioMatcher::AudioSource(), AudioMatcher::Available())))
    {}

private:
    bool Filter(const AudioEntity& e) const override { return e.hasAudioClip() && !e.hasPlayList(); }

    void Execute(AudioEntity& request) override
    {
        if (!_contexts.audio.isMuteAudio())
        {
            const float volume = request.hasVolume() ? request.volume().Value : 1.0f;
            if (AudioSource* source = Source())
                source->PlayOneShot(request.audioClip().Value, volume);
        }
        request.isDestroyed(true);
    }

    // The first available source; made on the first sound of the run. A music source between two clips is
    // available too, and then plays the sound as well as the shared one would.
    AudioSource* Source()
    {
        for (AudioEntity& e : _sources)
            return e.audioSource().Value.Get();
        AudioEntity& entity = _contexts.audio.CreateEntity();
        SceneObject& object = _objects->Make(EngineOf(_contexts), AudioSourceView::TemplateName);
        object.Require<AudioSourceView>().Link(entity);
        return entity.audioSource().Value.Get();
    }

    Contexts& _contexts;
    std::shared_ptr<SourceObjects> _objects;
    ecs::Group<AudioEntity>& _sources;
};

// Turns a play-list request into a music source that starts at the list's first clip.
class PlayListSourceSystem final : public ecs::ReactiveSystem<AudioEntity>
{
public:
    PlayListSourceSystem(Contexts& contexts, std::shared_ptr<SourceObjects> objects)
        : ReactiveSystem(contexts.audio, AudioMatcher::PlayList().Added()),
          _contexts(contexts),
          _objects(std::move(objects))
    {}

private:
    bool Filter(const AudioEntity& e) const override { return e.hasPlayList() && !e.hasPlayListIdx(); }

    void Execute(AudioEntity& request) override
    {
        request.isDestroyed(true);
        AudioEntity& source = _contexts.audio.CreateEntity();
        SceneObject& object = _objects->Make(EngineOf(_contexts), MusicAudioSourceView::TemplateName);
        object.Require<MusicAudioSourceView>().Link(_contexts, source);
        if (request.hasVolume())
            source.AddVolume(request.volume().Value);
        source.AddPlayList(request.playList().Value);
        source.AddPlayListIdx(0);
        source.isLooped(request.isLooped());
    }

    Contexts& _contexts;
    std::shared_ptr<SourceObjects> _objects;
};

// Gives a music source that has nothing playing its next clip; past the end a looped list starts over and any
// other source goes.
class PlayListNextSystem final : public ecs::ReactiveSystem<AudioEntity>
{
public:
    explicit PlayListNextSystem(Contexts& contexts)
        : ReactiveSystem(contexts.audio, {AudioMatcher::PlayListIdx().Added(), AudioMatcher::Available().Added()})
    {}

private:
    bool Filter(const AudioEntity& e) const override { return e.hasPlayListIdx() && e.isAvailable(); }

    void Execute(AudioEntity& source) override
    {
        const auto& list = source.playList().Value;
        int next = source.playListIdx().Value;
        if (next >= int(list.size()))
        {
            if (!source.isLooped() || list.empty())
            {
                source.isDestroyed(true);
                return;
            }
            next = 0;
        }
        source.ReplaceAudioClip(list[std::size_t(next)]);
        source.ReplacePlayListIdx(next + 1);
    }
};

} // namespace

AudioFeature::AudioFeature(Contexts& contexts) : Feature("AudioFeature")
{
    Add<AudioMuteSaveSystem>(contexts);
    Add<MusicMuteSaveSystem>(contexts);
    auto objects = std::make_shared<SourceObjects>();
    Add<PlayOneShotAudioClipSystem>(contexts, objects);
    Add<PlayListSourceSystem>(contexts, objects);
    Add<PlayListNextSystem>(contexts);
}

} // namespace brindle

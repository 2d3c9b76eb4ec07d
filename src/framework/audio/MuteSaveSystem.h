#pragma once

#include "ecs/ReactiveSystem.h"
#include "engine/Engine.h"
#include "engine/io/SettingsStore.h"
#include "generated/Contexts.h"
#include "model/Runtime.h"

#include <string_view>

namespace brindle
{

// Reads a mute switch of the Audio context from the settings at start and writes it back, saved at once, whenever
// it changes. Only a stored 1 means muted. Setting the flag at start is itself a change, so a muted state is written
// back once in the first frame.
class MuteSaveSystem : public ecs::ReactiveSystem<AudioEntity>, public ecs::IInitializeSystem
{
public:
    using ReadFlag = bool (AudioContext::*)();
    using WriteFlag = void (AudioContext::*)(bool);

    MuteSaveSystem(Contexts& contexts, const ecs::Matcher& flag, std::string_view key, ReadFlag read, WriteFlag write)
        : ReactiveSystem(contexts.audio, flag.AddedOrRemoved()),
          _contexts(contexts),
          _key(key),
          _read(read),
          _write(write)
    {}

    void Initialize() override { (_contexts.audio.*_write)(Settings().GetInt(_key) == 1); }

private:
    SettingsStore& Settings() const { return EngineOf(_contexts).Get<SettingsStore>(); }

    bool Filter(const AudioEntity&) const override { return true; }

    void Execute(std::span<AudioEntity* const>) override
    {
        SettingsStore& settings = Settings();
        settings.SetInt(_key, (_contexts.audio.*_read)() ? 1 : 0);
        settings.Save();
    }

    Contexts& _contexts;
    std::string_view _key;
    ReadFlag _read;
    WriteFlag _write;
};

} // namespace brindle

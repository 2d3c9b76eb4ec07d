#pragma once

#include "engine/Engine.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace brindle
{

class IFileStore;

// The player's small settings by key (mute switches, consent, debug options): whole numbers, floats and strings,
// kept in one file of the file store. Saved whole when asked and whenever the app pauses or quits.
class SettingsStore final : public IEngineService
{
public:
    static constexpr std::string_view FileName = "settings.json";

    // Reads the file. A damaged one is logged, kept aside as "settings.damaged.json", and the defaults are used.
    SettingsStore(IFileStore& files, Console& console);

    // The stored value, or the fallback when the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }

    void SetInt(std::string_view key, int value);
    // Infinity and NaN cannot be stored and throw std::invalid_argument.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when anything changed since it was read or last written. A failure is logged and the values
    // stay to be written next time.
    void Save();
    bool HasUnsavedChanges() const { return _dirty; }

    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    IFileStore& _files;
    Console& _console;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

} // namespace brindle

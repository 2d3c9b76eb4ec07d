#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brindle
{

class IFileStore;

using EventValue = std::variant<std::string, std::int64_t, double, bool>;
using EventFields = std::vector<std::pair<std::string, EventValue>>;

// Where the local analytics, attribution, crash and social providers write what a real service would send: one JSON
// object a line, in a file of the data folder that never grows past its bound. When it would, the file becomes the
// one older file and a new one starts. Written at the start of each frame in which something was added.
class EventLog final : public IEngineService
{
public:
    static constexpr const char* FileName = "analytics/events.jsonl";
    static constexpr const char* OlderFileName = "analytics/events.1.jsonl";
    static constexpr std::size_t MaxBytes = 256 * 1024;

    explicit EventLog(IFileStore& files, std::size_t maxBytes = MaxBytes);

    // {"service": service, "call": call, fields...}; the order of the fields is kept.
    void Append(std::string_view service, std::string_view call, const EventFields& fields = {});
    // Writes now what was added.
    void Flush();
    // The lines not yet moved to the older file, written or not.
    const std::string& Contents() const { return _contents; }

    void OnFrameStart() override { Flush(); }
    void OnPause(bool paused) override;
    void OnQuit() override { Flush(); }

private:
    IFileStore& _files;
    std::size_t _maxBytes;
    std::string _contents;
    bool _dirty = false;
};

} // namespace brindle

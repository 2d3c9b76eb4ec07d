/*
 * Keeps the whole current log in memory as JSON lines, starting from what an earlier run left, and
 * rewrites the file from that copy when a flush finds it changed.
 */
#include "platform/analytics/EventLog.h"

#include "engine/io/FileStore.h"

#include <nlohmann/json.hpp>

namespace brindle
{

EventLog::EventLog(IFileStore& files, std::size_t maxBytes) : _files(files), _maxBytes(maxBytes)
{
    if (auto text = _files.Read(FileName))
        _contents = std::move(*text);
}

void EventLog::Append(std::string_view service, std::string_view call, const EventFields& fields)
{
    nlohmann::ordered_json line;
    line["service"] = service;
    line["call"] = call;
    for (const auto& [name, value] : fields)
        std::visit([&, &name = name](const auto& v) { line[name] = v; }, value);
    // Invalid UTF-8 is replaced here, since dump would otherwise throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    // With a bound of 100, 90 bytes held and a new 20-byte line, the 90 go to the older file and
    // the line starts the new one.
    if (!_contents.empty() && _contents.size() + text.size() > _maxBytes)
    {
        _files.Write(OlderFileName, _contents);
        _contents.clear();
    }
    _contents += text;
    _dirty = true;
}

void EventLog::Flush()
{
    if (!_dirty)
        return;
    _dirty = false;
    _files.Write(FileName, _contents);
}

void EventLog::OnPause(bool paused)
{
    if (paused)
        Flush();
}

} // namespace brindle

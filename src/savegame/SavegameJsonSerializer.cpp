/*
 * Carries a savegame to its JSON text and back by way of a node tree, under the codec's strict
 * rules in both directions. Whatever is thrown on the way is caught and comes back as an error
 * result.
 */
#include "savegame/SavegameJsonSerializer.h"

#include "model/savegame/BrindlecourtSavegame.h"
#include "savegame/json/JsonCodec.h"

namespace brindle
{

ActionResult<std::string> SavegameJsonSerializer::Serialize(const Savegame& savegame)
{
    try
    {
        json::CodecRules rules{.Strict = true, .Zone = _zone};
        if (_console)
            rules.Warn = [this](const std::string& text) { _console->LogError("[SAVEGAME] " + text); };
        json::CodecState state(rules);
        return json::Write(savegame, state)->ToText();
    }
    catch (...)
    {
        return ErrorMessage("Serializing failed", std::current_exception());
    }
}

ActionResult<std::shared_ptr<Savegame>> SavegameJsonSerializer::Deserialize(std::string_view savegameString)
{
    try
    {
        const auto tree = JsonNode::Parse(savegameString);
        const json::CodecRules rules{.Strict = true, .Zone = _zone};
        json::CodecState state(rules);
        // Handed out only once Read has returned, so input that fails halfway never yields a
        // half-filled savegame.
        auto savegame = std::make_shared<Savegame>();
        json::Read(*tree, *savegame, state);
        return savegame;
    }
    catch (...)
    {
        return ErrorMessage("Deserializing failed", std::current_exception());
    }
}

} // namespace brindle

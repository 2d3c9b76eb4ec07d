#pragma once

#include "engine/Engine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brindle
{

// The local providers of the outside services, by name, and how each of them answers ("store": "succeed", "fail",
// "cancel"). A provider joins when it starts; a development tool sets outcomes by name, also before the provider
// has joined, and the provider reads its outcome whenever it answers.
class LocalProviders final : public IEngineService
{
public:
    // The engine's registry, installed now if it has none yet.
    static LocalProviders& Of(Engine& engine);

    explicit LocalProviders(Console& console) : _console(console) {}

    // Joins under `name`, answering as `outcomes` says; the first is how it answers unless told otherwise.
    // `changed` hears every later change of its outcome. Two parts of one provider (the internet check and the
    // machine's network) may join under one name with the same outcomes, and both hear each change; joining under a
    // taken name with other outcomes throws.
    void Join(std::string name, std::vector<std::string> outcomes, std::function<void(std::string_view)> changed = {});
    void Leave(std::string_view name);

    // From now on. An outcome that a joined provider does not know throws std::invalid_argument and changes
    // nothing; one set before its provider joins is checked when it joins, and an unknown one is logged as an
    // error and dropped.
    void Set(std::string_view name, std::string_view outcome);
    // How a provider answers now; empty for one that has not joined.
    std::string Outcome(std::string_view name) const;

    // The joined providers in order of their names, and what each can be told.
    std::vector<std::string> Names() const;
    const std::vector<std::string>& Outcomes(std::string_view name) const;

private:
    struct Provider
    {
        std::vector<std::string> Outcomes;
        std::string Current;
        std::vector<std::function<void(std::string_view)>> Changed;
    };

    Console& _console;
    std::map<std::string, Provider, std::less<>> _joined;
    std::map<std::string, std::string, std::less<>> _waiting;
};

} // namespace brindle

#pragma once

#include "engine/Engine.h"

#include <functional>
#include <utility>

namespace brindle
{

// Opens the game's page in the store, to rate it. The application hands in how, since the store's addresses belong
// to the outside services.
class StorePage final : public IEngineService
{
public:
    explicit StorePage(std::function<void()> open) : _open(std::move(open)) {}

    static void Open(Engine& engine)
    {
        if (StorePage* page = engine.Find<StorePage>())
            page->_open();
        else
            engine.Console().LogError("No store page is known to open");
    }

private:
    std::function<void()> _open;
};

} // namespace brindle

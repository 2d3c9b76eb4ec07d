#pragma once

#include "generated/Contexts.h"

namespace brindle::testing
{

// A new shared set of contexts for one test, with ids from 0, as the game's start makes them.
class FreshContexts
{
public:
    FreshContexts();
    ~FreshContexts();
    FreshContexts(const FreshContexts&) = delete;
    FreshContexts& operator=(const FreshContexts&) = delete;

    Contexts& operator*() const { return *_contexts; }
    Contexts* operator->() const { return _contexts; }

private:
    Contexts* _contexts;
};

} // namespace brindle::testing

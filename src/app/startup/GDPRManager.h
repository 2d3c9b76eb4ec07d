#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"

namespace brindle
{

class Contexts;
class GdprPopup;

// Asks for the privacy consent when none is stored, and reports it to the start-up when the player accepts.
class GDPRManager final : public Behaviour
{
public:
    Weak<GdprPopup> GDPRPopup;

    void Initialize(Contexts& contexts);
    void Consent();

private:
    Contexts* _contexts = nullptr;
};

} // namespace brindle

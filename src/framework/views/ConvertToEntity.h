#pragma once

#include "engine/scene/Behaviour.h"

namespace brindle
{

// Gives a view object that is placed in a scene, rather than made for an entity, an entity of its own when the object
// is created, and then leaves the object; the proxy and the views stay.
class ConvertToEntityBehaviour : public Behaviour
{
public:
    virtual void Convert() = 0;
    void ConvertAndRemoveComponent();

protected:
    void OnCreated() override { ConvertAndRemoveComponent(); }
};

// A new Game entity of the shared contexts, bound through the object's GameEntityViewProxy.
class ConvertToGameEntity final : public ConvertToEntityBehaviour
{
public:
    void Convert() override;
};

// A new Ui entity of the shared contexts, bound through the object's UiEntityViewProxy.
class ConvertToUiEntity final : public ConvertToEntityBehaviour
{
public:
    void Convert() override;
};

} // namespace brindle

#pragma once

namespace brindle
{

class SceneObject;

// A gift box's view: what it reveals when it is opened, handed in by whoever wraps something in it.
class IGiftContentHolder
{
public:
    virtual void SetGiftContent(SceneObject* content) = 0;

protected:
    ~IGiftContentHolder() = default;
};

} // namespace brindle

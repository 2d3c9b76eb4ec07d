#pragma once

namespace brindle
{

// Something with an opacity that a fade tween can drive: images, texts, canvas groups.
class IFadable
{
public:
    virtual ~IFadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace brindle

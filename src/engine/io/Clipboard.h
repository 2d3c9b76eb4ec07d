#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>

namespace brindle
{

// Text to paste elsewhere.
class IClipboard : public IEngineService
{
public:
    // Empty when the clipboard holds no text.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

// The desktop's clipboard; needs the window's video system running.
class SystemClipboard final : public IClipboard
{
public:
    std::string Text() const override;
    void SetText(std::string_view text) override;
};

// A clipboard of its own, for headless runs.
class MemoryClipboard final : public IClipboard
{
public:
    std::string Text() const override { return _text; }
    void SetText(std::string_view text) override { _text = text; }

private:
    std::string _text;
};

} // namespace brindle

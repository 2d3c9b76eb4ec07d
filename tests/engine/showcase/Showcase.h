#pragma once

#include "engine/Engine.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

#include <filesystem>
#include <functional>
#include <string>

namespace brindle
{
class Text;
}

namespace brindle::testing
{

// Counts the clicks an interface object takes and tells whoever listens.
class ClickCounter final : public Behaviour, public IPointerClickHandler
{
public:
    int Count = 0;
    std::function<void(ClickCounter&)> OnClick;
    void OnPointerClick(const PointerEvent&) override
    {
        ++Count;
        if (OnClick)
            OnClick(*this);
    }
};

// The engine's showcase: a small restaurant of models with contact shadows, steam rising from the stove, and over it
// an interface with rich text, a scrolling list of dishes behind a mask, a "Serve" button, and a dimming overlay
// whose hole shows the button until it has been pressed once.
struct Showcase
{
    ClickCounter* Serve = nullptr;
    Text* ServeLabel = nullptr;
    SceneObject* Overlay = nullptr;
    SceneObject* List = nullptr;
    // Told of every click on the button and the list's rows, with the object's name.
    std::function<void(const std::string&)> Clicked;
};

// Builds it; the models and their palette are read from `models`. The showcase lives as long as the engine.
Showcase& BuildShowcase(Engine& engine, const std::filesystem::path& models);

} // namespace brindle::testing

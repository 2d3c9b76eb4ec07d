#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace brindle::testing
{

// An engine with one canvas on a screen of a given size, run headless.
class UiTest : public ::testing::Test
{
protected:
    explicit UiTest(Vector2Int screen = {540, 960})
        : _engine(std::make_unique<brindle::Engine>(EngineOptions{.ScreenSize = screen, .EchoConsole = false}))
    {
        _canvasObject = &_engine->Scene().Create("Canvas");
        _canvas = &_canvasObject->Add<brindle::Canvas>();
    }

    brindle::Engine& Engine() { return *_engine; }
    brindle::Canvas& Canvas() { return *_canvas; }
    UiSystem& Ui() { return UiSystem::Of(*_engine); }

    // An interface object under parent (the canvas by default) with a rectangle of the given size.
    SceneObject& Box(const std::string& name, Vector2 size, SceneObject* parent = nullptr)
    {
        SceneObject& object = (parent ? *parent : *_canvasObject).CreateChild(name);
        object.Add<RectTransform>().SetSizeDelta(size);
        return object;
    }

    void Frame() { _engine->Frame(1.0 / 60.0); }

    // Pointer positions in these tests are screen pixels from the bottom left.
    void Tap(Vector2 at)
    {
        _engine->Input().PointerDown(at);
        _engine->Input().PointerUp(at);
        Frame();
    }

private:
    std::unique_ptr<brindle::Engine> _engine;
    SceneObject* _canvasObject = nullptr;
    brindle::Canvas* _canvas = nullptr;
};

} // namespace brindle::testing

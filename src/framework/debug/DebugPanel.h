#pragma once

#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "framework/debug/DebugOptions.h"

#include <deque>
#include <memory>
#include <vector>

struct ImGuiContext;

namespace brindle
{

class Texture;

// The debug panel of development builds: a window over the game that lists the page entries, the keyboard-shortcut
// switch and the page that is shown, drawn with Dear ImGui through the interface's batcher. OpenKey shows and hides
// it; while shown, it takes the pointer over its windows and leaves the rest of the screen to the game.
class DebugPanel final : public Behaviour,
                         public IDebugPanel,
                         public IInterfaceDrawer,
                         public IPointerHitTester,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler,
                         public IKeyHandler
{
public:
    static constexpr Key OpenKey = Key::F1;
    // Above the interface, which it covers.
    static constexpr int HitTestOrder = 1000;

    ~DebugPanel() override;

    void Initialize() override;
    void AddContainer(AbstractCheatContainer& container) override;
    void RemoveContainer(AbstractCheatContainer& container) override;

    bool IsOpen() const { return _open; }
    void SetOpen(bool open) { _open = open; }
    // The labels that the panel showed in its last frame, for tools that read the screen.
    const std::vector<std::string>& Labels() const { return _labels; }

    void DrawInterface(Batch2D& batch, Vector2Int size) override;
    std::optional<PointerHit> HitTest(Vector2 screenPosition) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    bool OnKeyDown(const KeyEvent& event) override;
    bool OnTextInput(std::string_view text) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct PointerChange
    {
        Vector2 Position;
        // 1 pressed, 0 released, -1 only moved.
        int Button;
    };

    void Use() const;
    void BuildFont(float pixels);
    void FeedInput();
    void BuildWindow();
    void ShowOption(const DebugOption& option);

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Texture> _font;
    float _fontPixels = 0.0f;
    bool _open = false;
    bool _initialized = false;
    bool _framed = false;
    std::vector<AbstractCheatContainer*> _containers;
    std::deque<PointerChange> _pointer;
    std::vector<int> _keysToRelease;
    std::vector<int> _keysToPress;
    std::vector<Rect> _windows;
    std::vector<std::string> _labels;
    float _wheel = 0.0f;
};

// Makes the debug panel on a scene object of its own and installs the debug options over it.
DebugOptions& InstallDebugPanel(Engine& engine);

} // namespace brindle

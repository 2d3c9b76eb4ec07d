/*
 * Runs a Dear ImGui window inside the engine. Input handlers only queue what they receive;
 * OnUpdate feeds the queue to ImGui, builds the window from DebugOptions and the shown containers,
 * and records where the windows lie; DrawInterface later turns the finished draw data into
 * batches. HitTest answers from the windows of the last built frame. ImGui counts y down from the
 * top while the engine's screen counts it up from the bottom, so positions are flipped wherever
 * they cross. The panel has its own ImGui context, which is made current before ImGui is used.
 */
#include "framework/debug/DebugPanel.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace brindle
{
namespace
{

// The keys that text fields of the panel need, by their place in the engine's list.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
};

// Splits ImGui's packed colour into channels from 0 to 1: a byte of 255 becomes 1.0 and 51 becomes
// 0.2.
Color ColorOf(ImU32 packed)
{
    return {float((packed >> IM_COL32_R_SHIFT) & 0xFF) / 255.0f, float((packed >> IM_COL32_G_SHIFT) & 0xFF) / 255.0f,
            float((packed >> IM_COL32_B_SHIFT) & 0xFF) / 255.0f, float((packed >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f};
}

// Serves both as the checkbox label and as its entry in _labels, so the two cannot differ.
const std::string KeyboardOption = "KeyboardCheatsEnabled";

// Text at about the interface's smallest size on this screen, and never too small to read on a desktop.
float FontPixels(Vector2Int screen)
{
    // A height of 1920 gives 34 and 1080 gives 19.125, rounded to 19; 600 gives 11, raised to 15,
    // and 2880 gives 51, cut to 48. Whole pixels also spare a font rebuild for small changes in
    // height.
    return std::clamp(std::round(float(screen.y) / 1920.0f * 34.0f), 15.0f, 48.0f);
}

} // namespace

DebugPanel::~DebugPanel()
{
    // The context is null when OnCreated never ran.
    if (_context)
        ImGui::DestroyContext(_context);
}

void DebugPanel::Use() const
{
    // ImGui works on one global current context, so every entry point selects this one before it
    // touches ImGui state.
    ImGui::SetCurrentContext(_context);
}

void DebugPanel::OnCreated()
{
    _context = ImGui::CreateContext();
    Use();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the panel is written to the player's folders.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Tells ImGui which index in KeysDown stands for each of its keys. The engine's key number is
    // that index, and FeedInput writes to the same places.
    for (const auto& [imgui, key] : EditingKeys)
        io.KeyMap[imgui] = int(key);
    ImGui::StyleColorsDark();
    Engine().Input().AddHitTester(Weak<IPointerHitTester>(this), HitTestOrder);
    Engine().Input().AddKeyListener(Weak<IKeyHandler>(this));
    Graphics::Of(Engine()).AddInterface(Weak<IInterfaceDrawer>(this));
}

void DebugPanel::OnDestroyed()
{
    Engine().Input().RemoveHitTester(*this);
}

// Rebuilds the glyph atlas, its texture and the style for a new text size. It must run outside an
// ImGui frame, since the atlas is locked between NewFrame and Render; OnUpdate calls it before
// NewFrame.
void DebugPanel::BuildFont(float pixels)
{
    Use();
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    if (std::filesystem::exists(Font::DefaultPath))
        io.Fonts->AddFontFromFileTTF(Font::DefaultPath, pixels);
    else
    {
        ImFontConfig config;
        config.SizePixels = pixels;
        io.Fonts->AddFontDefault(&config);
    }
    unsigned char* pixelData = nullptr;
    int width = 0;
    int height = 0;
    // This call also builds the atlas. The pixels belong to ImGui, so they are copied into the
    // texture, one byte each: 512 by 64 makes 32768 bytes.
    io.Fonts->GetTexDataAsAlpha8(&pixelData, &width, &height);
    _font = std::make_shared<Texture>(width, height, TextureFormat::Alpha8);
    _font->SetPixels(std::vector<std::uint8_t>(pixelData, pixelData + std::size_t(width) * std::size_t(height)));
    // ImGui keeps only the bare pointer and hands it back in each draw command; _font keeps the
    // texture alive for it.
    io.Fonts->SetTexID(static_cast<ImTextureID>(_font.get()));
    // ScaleAllSizes multiplies the sizes already there, so the style starts from its defaults each
    // time. Otherwise a second rebuild would scale on top of the first.
    ImGui::GetStyle() = ImGuiStyle();
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(pixels / 13.0f);
    ImGui::GetStyle().WindowRounding = pixels * 0.4f;
    ImGui::GetStyle().FrameRounding = pixels * 0.25f;
    _fontPixels = pixels;
}

void DebugPanel::Initialize()
{
    _initialized = true;
}

void DebugPanel::AddContainer(AbstractCheatContainer& container)
{
    // The panel does not own the page; whoever adds it must remove it before destroying it.
    _containers.push_back(&container);
}

void DebugPanel::RemoveContainer(AbstractCheatContainer& container)
{
    std::erase(_containers, &container);
}

std::optional<PointerHit> DebugPanel::HitTest(Vector2 screenPosition)
{
    // Before the first built frame there are no window positions to test, and a hidden panel takes
    // no pointer.
    if (!_open || !_framed)
        return std::nullopt;
    const float height = float(Engine().Screen().Size.y);
    // Flips y into ImGui's direction: on a screen 1000 high, 900 from the bottom becomes 100 from
    // the top. Only the test uses it; the hit carries the engine's own position.
    const Vector2 at{screenPosition.x, height - screenPosition.y};
    for (const Rect& window : _windows)
        if (at.x >= window.X && at.y >= window.Y && at.x <= window.X + window.Width && at.y <= window.Y + window.Height)
            return PointerHit{Weak<SceneObject>(&Object()), Vector3{screenPosition.x, screenPosition.y, 0.0f}};
    return std::nullopt;
}

void DebugPanel::OnPointerDown(const PointerEvent& event)
{
    // Queued rather than applied, so that the order of moves, presses and releases survives until
    // FeedInput.
    _pointer.push_back({event.Position, 1});
}
void DebugPanel::OnPointerUp(const PointerEvent& event)
{
    _pointer.push_back({event.Position, 0});
}
void DebugPanel::OnBeginDrag(const PointerEvent& event)
{
    _pointer.push_back({event.Position, -1});
}
void DebugPanel::OnDrag(const PointerEvent& event)
{
    _pointer.push_back({event.Position, -1});
}
void DebugPanel::OnEndDrag(const PointerEvent& event)
{
    _pointer.push_back({event.Position, -1});
}
void DebugPanel::OnScroll(const PointerEvent& event)
{
    // Adds up all scrolling between two frames; FeedInput hands over the sum and sets it back to
    // zero.
    _wheel += event.Scroll.y;
}

bool DebugPanel::OnKeyDown(const KeyEvent& event)
{
    // Repeats are left out so that holding the key does not make the panel flicker.
    if (event.Code == OpenKey && !event.IsRepeat)
    {
        _open = !_open;
        return true;
    }
    if (!_open || !_context)
        return false;
    Use();
    // Without a text field in use, editing keys are not taken and this returns false.
    if (!ImGui::GetIO().WantTextInput)
        return false;
    for (const auto& [imgui, key] : EditingKeys)
        if (key == event.Code)
        {
            _keysToPress.push_back(int(key));
            return true;
        }
    return false;
}

bool DebugPanel::OnTextInput(std::string_view text)
{
    if (!_open || !_context)
        return false;
    Use();
    if (!ImGui::GetIO().WantTextInput)
        return false;
    ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
    return true;
}

// A press and a release that came in one frame reach the panel in two, so that it sees the click.
void DebugPanel::FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    const float height = float(Engine().Screen().Size.y);
    // Each queued key is down for one built frame: keys pressed in the last frame are let go
    // first, then the new ones go down and are remembered for release next time.
    for (int key : _keysToRelease)
        io.KeysDown[key] = false;
    _keysToRelease = std::exchange(_keysToPress, {});
    for (int key : _keysToRelease)
        io.KeysDown[key] = true;
    io.MouseWheel = std::exchange(_wheel, 0.0f);
    // Moves are applied until a press or release is reached, which ends the frame's share. With
    // move, press, move, release in the queue, this frame takes the first two and the next frame
    // the rest.
    while (!_pointer.empty())
    {
        const PointerChange change = _pointer.front();
        _pointer.pop_front();
        io.MousePos = ImVec2(change.Position.x, height - change.Position.y);
        if (change.Button >= 0)
        {
            io.MouseDown[0] = change.Button == 1;
            break;
        }
    }
}

void DebugPanel::OnUpdate()
{
    if (!_open)
        return;
    const Vector2Int screen = Engine().Screen().Size;
    const float pixels = FontPixels(screen);
    // _fontPixels starts at 0, below the smallest size, so the first open frame always builds the
    // font.
    if (pixels != _fontPixels)
        BuildFont(pixels);
    Use();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(screen.x), float(screen.y));
    // ImGui requires a time step above zero, so a step of 0 is raised to a millisecond.
    io.DeltaTime = std::max(Engine().Time().UnscaledDeltaTime(), 1.0f / 1000.0f);
    FeedInput();
    ImGui::NewFrame();
    _labels.clear();
    BuildWindow();
    ImGui::Render();
    _windows.clear();
    // ImGui's internal list also holds open popups, such as a choice's drop-down, so the pointer
    // reaches those that stick out of the main window.
    for (ImGuiWindow* window : GImGui->Windows)
        if (window->Active && !window->Hidden)
            _windows.push_back({window->Pos.x, window->Pos.y, window->Size.x, window->Size.y});
    _framed = true;
}

// Draws one option as the widget of its kind. The value is read through the getter each frame, so
// a change made elsewhere shows up, and the setter runs only when the user edits.
void DebugPanel::ShowOption(const DebugOption& option)
{
    const char* label = option.Name.c_str();
    _labels.push_back(option.Name);
    switch (option.Type)
    {
    case DebugOption::Kind::Action:
        // A width of -1 stretches the button to the right edge.
        if (ImGui::Button(label, ImVec2(-1.0f, 0.0f)))
            option.Run();
        break;
    case DebugOption::Kind::Toggle:
    {
        bool value = option.GetToggle();
        if (ImGui::Checkbox(label, &value))
            option.SetToggle(value);
        break;
    }
    case DebugOption::Kind::Integer:
    {
        int value = option.GetInteger();
        if (ImGui::InputInt(label, &value, int(option.Step), int(option.Step) * 10))
        {
            // The lower limit comes first, so the upper one wins if the two cross. With limits 0
            // and 10, a typed 25 is stored as 10.
            if (option.Min)
                value = std::max(value, int(*option.Min));
            if (option.Max)
                value = std::min(value, int(*option.Max));
            option.SetInteger(value);
        }
        break;
    }
    case DebugOption::Kind::Number:
    {
        float value = option.GetNumber();
        if (ImGui::InputFloat(label, &value, option.Step, option.Step * 10.0f, "%.2f"))
        {
            if (option.Min)
                value = std::max(value, *option.Min);
            if (option.Max)
                value = std::min(value, *option.Max);
            option.SetNumber(value);
        }
        break;
    }
    case DebugOption::Kind::Choice:
    {
        int value = option.GetInteger();
        // An index outside the list shows an empty box instead of reading past the end; the user
        // can still pick a valid choice.
        const char* shown =
            value >= 0 && value < int(option.Choices.size()) ? option.Choices[std::size_t(value)].c_str() : "";
        if (ImGui::BeginCombo(label, shown))
        {
            for (int i = 0; i < int(option.Choices.size()); ++i)
                if (ImGui::Selectable(option.Choices[std::size_t(i)].c_str(), i == value))
                    option.SetInteger(i);
            ImGui::EndCombo();
        }
        break;
    }
    }
}

void DebugPanel::BuildWindow()
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Position and size are only the starting ones; after that the user's own moving and resizing
    // hold.
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.04f, display.y * 0.04f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(display.x * 0.92f, display.y * 0.6f), ImGuiCond_FirstUseEver);
    // ImGui needs End after Begin even when Begin returns false.
    if (!ImGui::Begin("Debug options", &_open, ImGuiWindowFlags_NoCollapse))
    {
        ImGui::End();
        return;
    }
    if (DebugOptions* options = DebugOptions::Find(Engine()))
    {
        if (ImGui::CollapsingHeader(DebugOptions::KCategoryName, ImGuiTreeNodeFlags_DefaultOpen))
        {
            // A copy, since sorting must not reorder the entries themselves. Entries with equal
            // Sort keep the order in which they were added.
            auto entries = options->Entries();
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.Sort < b.Sort; });
            const float width = ImGui::GetContentRegionAvail().x;
            // Three buttons share a row with two gaps between them: a width of 320 with gaps of 10
            // leaves 100 for each.
            const float buttonWidth = (width - ImGui::GetStyle().ItemSpacing.x * 2.0f) / 3.0f;
            int column = 0;
            for (const DebugOptions::Entry& entry : entries)
            {
                // Columns 0, 3, 6 and so on start a new row; the others join the line before.
                if (column++ % 3 != 0)
                    ImGui::SameLine();
                _labels.push_back(entry.Name);
                // Decided once, before the button: Open can change the active page, and the colour
                // must be popped exactly when it was pushed.
                const bool shown = options->ActiveContainer() && typeid(*options->ActiveContainer()) == entry.Page;
                if (shown)
                    ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyle().Colors[ImGuiCol_ButtonActive]);
                if (ImGui::Button(entry.Name.c_str(), ImVec2(buttonWidth, 0.0f)))
                    options->Open(entry.Name);
                if (shown)
                    ImGui::PopStyleColor();
            }
        }
        if (ImGui::CollapsingHeader(DebugOptions::KeyboardCategory, ImGuiTreeNodeFlags_DefaultOpen))
        {
            bool enabled = options->KeyboardCheatsEnabled();
            _labels.push_back(KeyboardOption);
            if (ImGui::Checkbox(KeyboardOption.c_str(), &enabled))
                options->SetKeyboardCheatsEnabled(enabled);
        }
    }
    // Opening an entry changes the pages while they are listed: list a copy.
    const std::vector<AbstractCheatContainer*> containers = _containers;
    for (AbstractCheatContainer* container : containers)
    {
        // An option run earlier in this loop may have taken this page out of the panel. Only the
        // address is compared, so the check does not touch the page.
        if (std::find(_containers.begin(), _containers.end(), container) == _containers.end())
            continue;
        const std::string category(container->Category());
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        // Sorting pointers leaves the page's own option list in its order and avoids copying the
        // callbacks.
        std::vector<const DebugOption*> options;
        for (const DebugOption& option : container->Options())
            options.push_back(&option);
        std::stable_sort(options.begin(), options.end(), [](auto* a, auto* b) { return a->Sort < b->Sort; });
        // ImGui identifies widgets by label, so the category sets apart options of the same name
        // on different pages.
        ImGui::PushID(category.c_str());
        for (const DebugOption* option : options)
            ShowOption(*option);
        ImGui::PopID();
    }
    ImGui::End();
}

void DebugPanel::DrawInterface(Batch2D& batch, Vector2Int size)
{
    if (!_open || !_framed || !_context)
        return;
    Use();
    // The result of the last Render, which stays usable until the next NewFrame.
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid)
        return;
    const float height = float(size.y);
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    for (int n = 0; n < data->CmdListsCount; ++n)
    {
        const ImDrawList& list = *data->CmdLists[n];
        vertices.clear();
        vertices.reserve(std::size_t(list.VtxBuffer.Size));
        // The whole vertex list is converted once, and the commands below pick from it by index.
        for (const ImDrawVert& v : list.VtxBuffer)
            vertices.push_back({Vector2{v.pos.x, height - v.pos.y}, Vector2{v.uv.x, v.uv.y}, ColorOf(v.col)});
        for (const ImDrawCmd& command : list.CmdBuffer)
        {
            if (command.UserCallback || command.ElemCount == 0)
                continue;
            const ImVec4 clip = command.ClipRect;
            // ImGui gives left, top, right, bottom from the top; the batch takes the lower corner
            // and a size. At height 1000, a clip of 10, 20, 110, 70 becomes x 10, y 930, width
            // 100, height 50.
            batch.PushClip(Rect{clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            indices.clear();
            // A command's indices count from its own vertex offset, which is added so that they
            // fit the full list.
            for (unsigned i = 0; i < command.ElemCount; ++i)
                indices.push_back(std::uint32_t(list.IdxBuffer[int(command.IdxOffset + i)]) + command.VtxOffset);
            batch.Draw(vertices, indices, static_cast<const Texture*>(command.TextureId), StencilTest::Always);
            batch.PopClip();
        }
    }
}

DebugOptions& InstallDebugPanel(Engine& engine)
{
    // A repeated call returns the options already installed and makes no second panel.
    if (DebugOptions* options = DebugOptions::Find(engine))
        return *options;
    SceneObject& object = engine.Scene().Create("DebugPanel");
    auto& panel = object.Add<DebugPanel>();
    return engine.Install(std::make_unique<DebugOptions>(Weak<IDebugPanel>(&panel)));
}

} // namespace brindle

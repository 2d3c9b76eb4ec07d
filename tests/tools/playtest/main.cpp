// The playtest driver on the engine's showcase, standing in for the game until the game can be started: a consent
// popup that is remembered in the settings, a loading screen, then the showcase, whose clicks it counts as sales.
// A "Break" button makes the next frame throw from the root object.

#include "../../engine/showcase/Showcase.h"
#include "GameReport.h"
#include "Playtest.h"

#include "engine/io/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <iostream>
#include <stdexcept>

namespace brindle::testing
{
namespace
{

// Counted only from the moment no consent popup is showing.
constexpr double LoadingSeconds = 1.5;

// Both anchors sit in the parent's middle, so size is the panel's full size and at is its offset
// from the parent's centre.
SceneObject& Panel(SceneObject& parent, const char* name, Vector2 size, Vector2 at, Color tint)
{
    SceneObject& object = parent.CreateChild(name);
    auto& rect = object.Add<RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& face = object.Add<UiImage>();
    face.SetRounded(28);
    face.SetTint(tint);
    return object;
}

void Caption(SceneObject& parent, const std::string& text, Color tint)
{
    SceneObject& object = parent.CreateChild("Label");
    object.Add<RectTransform>().FillParent();
    auto& label = object.Add<Text>();
    label.SetText(text);
    label.SetAutoSize(34, 56);
    label.SetAlign(TextAlign::Center);
    label.SetTint(tint);
}

// Moves through up to three states: consent popup, loading screen, play. The state is not stored
// on its own but read from which of the scene objects are active, so hiding an object is what
// moves the game on.
class ShowcaseGame final : public playtest::GameReport, public IRoot
{
public:
    // The callbacks set here capture this, so the object must stay at one address for as long as
    // they can be called. StartShowcase makes it on the heap for the engine to hold.
    explicit ShowcaseGame(Engine& engine, const HostPaths& paths) : _engine(engine)
    {
        Showcase& showcase = BuildShowcase(engine, paths.Assets);
        // Every click is counted, but only "Serve" earns money: three clicks with two on "Serve"
        // give 3 clicks and 20 in sales.
        showcase.Clicked = [this](const std::string& name) {
            ++_clicks;
            if (name == "Serve")
                _sales += 10;
        };

        SceneObject& tools = engine.Scene().Create("Tools");
        // The sort orders 1, 5 and 10 stack these buttons, the loading screen and the consent
        // popup, with the popup in front.
        tools.Add<Canvas>().SortOrder = 1;
        SceneObject& breaker = Panel(tools, "Break", {200, 110}, {-400, -260}, Color::Hex(0xEF4B5B));
        Caption(breaker, "Break", Color::Hex(0xFFFFFF));
        // Only raises a flag, so that the exception comes out of OnFrame and not out of the click
        // handling.
        breaker.Add<ClickCounter>().OnClick = [this](ClickCounter&) { _broken = true; };

        _loading = &engine.Scene().Create("Loading");
        _loading->Add<Canvas>().SortOrder = 5;
        Caption(Panel(*_loading, "Screen", {1080, 1920}, {0, 0}, Color::Hex(0xF2784B)), "Loading…",
                Color::Hex(0xFFFFFF));

        // With consent stored, _consent and _accept stay empty and ConsentButton returns null from
        // the start. Code added below this return would be skipped on such a run.
        if (engine.Get<SettingsStore>().GetInt("Consent") == 1)
            return;
        _consent = &engine.Scene().Create("Consent");
        _consent->Add<Canvas>().SortOrder = 10;
        SceneObject& popup = Panel(*_consent, "Popup", {840, 560}, {0, 0}, Color::Hex(0xFFF8EC));
        SceneObject& words = Panel(popup, "Words", {760, 260}, {0, 90}, Color::Hex(0xF0E4CF));
        Caption(words, "Your game stays on this device.", Color::Hex(0x33304A));
        SceneObject& accept = Panel(popup, "Accept", {360, 130}, {0, -170}, Color::Hex(0x3DBE6B));
        Caption(accept, "<b>Accept</b>", Color::Hex(0xFFFFFF));
        // Stores the same value that the constructor looks for at the next start. Hiding the popup
        // also lets the loading time begin to run.
        accept.Add<ClickCounter>().OnClick = [this](ClickCounter&) {
            _engine.Get<SettingsStore>().SetInt("Consent", 1);
            _consent->SetActive(false);
        };
        _accept = &accept;
    }

    void OnFrame() override
    {
        if (_broken)
        {
            // Cleared before the throw, which leaves the function, so one click breaks one frame
            // and the next can run normally.
            _broken = false;
            throw std::runtime_error("broken on purpose");
        }
        if (ConsentButton() || !IsLoading())
            return;
        // Unscaled time keeps the loading screen's length independent of the game's time scale.
        // With frames of 0.5 s it is hidden on the third, when the sum reaches 1.5.
        _loaded += _engine.Time().UnscaledDeltaTime();
        if (_loaded >= LoadingSeconds)
            _loading->SetActive(false);
    }

    // Empty while the consent popup is up too, because the loading screen is already active behind
    // it.
    std::optional<std::string> Restaurant() const override
    {
        return IsLoading() ? std::nullopt : std::optional<std::string>("showcase");
    }
    std::string Mode() const override { return "Normal"; }
    // Nothing is ever spent, so cash and sales are the same sum.
    double Cash() const override { return _sales; }
    double Gems() const override { return 0.0; }
    double Sales() const override { return _sales; }
    // Reports the click count, which gives the driver a whole number that changes as the showcase
    // is used.
    int Entities() const override { return _clicks; }
    // Null when the popup was never made, no longer exists or is hidden, so callers can take a
    // non-null result as "consent is still being asked for".
    SceneObject* ConsentButton() const override { return _consent && _consent->ActiveSelf() ? _accept.Get() : nullptr; }
    bool IsLoading() const override { return _loading && _loading->ActiveSelf(); }

private:
    Engine& _engine;
    Weak<SceneObject> _consent;
    Weak<SceneObject> _accept;
    Weak<SceneObject> _loading;
    double _loaded = 0.0;
    double _sales = 0.0;
    int _clicks = 0;
    bool _broken = false;
};

void StartShowcase(Engine& engine, const HostPaths& paths)
{
    // The cast holds because the object installed is the ShowcaseGame made on this line. It is
    // registered as a GameReport, and the concrete type is needed to hand the same object over as
    // the root as well.
    auto& game =
        static_cast<ShowcaseGame&>(engine.Install<playtest::GameReport>(std::make_unique<ShowcaseGame>(engine, paths)));
    engine.SetRoot(Weak<IRoot>(&game));
}

} // namespace
} // namespace brindle::testing

int main(int argc, char** argv)
{
    return brindle::playtest::Run(argc, argv, {.Version = "1", .Start = brindle::testing::StartShowcase}, std::cin,
                                  std::cout);
}

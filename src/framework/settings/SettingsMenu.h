#pragma once

#include "engine/core/Weak.h"
#include "framework/views/EntityViewOld.h"
#include "generated/AudioListeners.h"
#include "generated/GameListeners.h"

#include <array>
#include <string>
#include <string_view>

namespace brindle
{

class ColoredToggle;
class Engine;
class ViewButton;

// The addresses that the settings open: support mail and the game's pages on four social networks. Authored in
// assets/ui/links.json.
struct SettingsLinks
{
    static constexpr std::string_view File = "ui/links.json";

    std::string SupportMail;
    std::string Facebook;
    std::string Instagram;
    std::string TikTok;
    std::string Reddit;

    // Read once from the game's assets; a missing file or key throws naming both.
    static const SettingsLinks& Of(Engine& engine);
};

enum class SocialMediaType
{
    Facebook = 0,
    Instagram = 1,
    TikTok = 2,
    Reddit = 3,
};

// The button elsewhere in the interface that opens the settings, made once a run and kept when closed.
class OpenSettingsView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OpenSettingsMenu();
};

// The settings panel's load name; the panel shows while its entity is Open.
inline constexpr std::string_view SettingsViewTemplate = "SettingsView";

// A switch of one of the Audio context's mute flags, on while the feature is not muted. It follows the flag however
// it changes, and switching the feature back on plays its confirmation.
class MuteSettingsView : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    Weak<ColoredToggle> Toggle;

    void Setup(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void ToggleMute();
    void UpdateToggle();

protected:
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Listen(AudioEntity& listener) = 0;
    virtual void Confirm() = 0;

    Contexts& LinkedContexts() const { return *_contexts; }

private:
    ecs::Retained<AudioEntity> _audioListener;
};

// Sound effects; switched on, a click at 0.8.
class AudioSettingsView final : public MuteSettingsView,
                                public IAnyMuteAudioListener,
                                public IAnyMuteAudioRemovedListener
{
public:
    void OnAnyMuteAudio(AudioEntity&) override { UpdateToggle(); }
    void OnAnyMuteAudioRemoved(AudioEntity&) override { UpdateToggle(); }

protected:
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    void Listen(AudioEntity& listener) override;
    void Confirm() override;
};

// Music; switched on, the same click, which the sound-effect switch governs.
class MusicSettingsView final : public MuteSettingsView,
                                public IAnyMuteMusicListener,
                                public IAnyMuteMusicRemovedListener
{
public:
    void OnAnyMuteMusic(AudioEntity&) override { UpdateToggle(); }
    void OnAnyMuteMusicRemoved(AudioEntity&) override { UpdateToggle(); }

protected:
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    void Listen(AudioEntity& listener) override;
    void Confirm() override;
};

// Vibration; switched on, one light tap.
class HapticsSettingsView final : public MuteSettingsView,
                                  public IAnyMuteHapticsListener,
                                  public IAnyMuteHapticsRemovedListener
{
public:
    void OnAnyMuteHaptics(AudioEntity&) override { UpdateToggle(); }
    void OnAnyMuteHapticsRemoved(AudioEntity&) override { UpdateToggle(); }

protected:
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    void Listen(AudioEntity& listener) override;
    void Confirm() override;
};

// Opens the store page; it records nothing, unlike the rate-us prompt.
class RateUsSettingsView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void Rate();
};

// Asks the purchases to be restored, or the store to start when it has not.
class RestorePurchaseSettingsView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void RestorePurchases();
};

// Opens a mail to support with what the device is, so that a player need not look it up.
class WriteUsSettingsView final : public EntityChildView
{
public:
    Weak<ViewButton> Button;
    void Setup(Contexts& contexts, GameEntity& entity) override;
    void WriteMail();

    // A line break, then "label: value".
    static void AddEntry(std::string& builder, std::string_view label, std::string_view value);
    // Escaped for an address, a blank as "%20".
    static std::string Escape(std::string_view text);
    static std::string Body(brindle::Engine& engine);
};

// Opens the game's page on one social network.
class SocialMediaButtonBehaviour final : public Behaviour
{
public:
    Weak<ViewButton> Button;
    SocialMediaType Type = SocialMediaType::Facebook;

    void OpenLink();

protected:
    void OnCreated() override;
};

void BuildSettingsView(SceneObject& root);

} // namespace brindle

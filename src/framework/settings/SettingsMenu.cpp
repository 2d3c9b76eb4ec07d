/*
 * Builds the settings panel and runs its controls. A switch only writes its mute flag in the Audio
 * context; the flag's listeners then call UpdateToggle, so a tap and a change made elsewhere take
 * the same path to the screen. The other buttons act through StorePage, ILinks or a flag in the
 * Service context. Link addresses are parsed on first use and kept on the engine. The builder
 * hands each view its button, and a switch its toggle too, which Setup relies on.
 */
#include "framework/settings/SettingsMenu.h"

#include "engine/Engine.h"
#include "engine/io/Links.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/ColoredToggle.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "framework/rateus/StorePage.h"
#include "framework/ui/DeviceInfo.h"
#include "framework/views/EntityViewCreationService.h"
#include "generated/Contexts.h"
#include "model/GameAssets.h"
#include "model/Runtime.h"
#include "model/config/IAudioConfig.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <stdexcept>

namespace brindle
{
namespace
{

constexpr float ConfirmVolume = 0.8f;

// The click that tells the player a sound is on again, at 0.8.
void PlayConfirmation(Contexts& contexts)
{
    // Without an audio config there is no clip to name, so the confirmation is silently left out.
    if (!contexts.game.hasAudioConfig())
        return;
    Engine& engine = EngineOf(contexts);
    AudioEntity& request = AudioHelper::PlayClip(
        contexts, GameAssets::Of(engine).Clip(engine, contexts.game.audioConfig().Value->ButtonUpSfx()));
    request.AddVolume(ConfirmVolume);
}

// Every setting holder keeps one instance a run; the engine is the run's.
struct LinksHolder final : IEngineService
{
    SettingsLinks Links;
};

std::string Required(const nlohmann::json& json, const char* key)
{
    const auto found = json.find(key);
    // A value of the wrong type is reported like a missing one, so the error names the key in both
    // cases.
    if (found == json.end() || !found->is_string())
        throw std::runtime_error(std::string(SettingsLinks::File) + ": the key " + key + " is missing or not a text");
    return found->get<std::string>();
}

} // namespace

const SettingsLinks& SettingsLinks::Of(Engine& engine)
{
    if (auto* holder = engine.Find<LinksHolder>())
        return holder->Links;
    const auto text = GameAssets::Of(engine).Read(File);
    if (!text)
        throw std::runtime_error(std::string(File) + " is missing");
    const nlohmann::json json = nlohmann::json::parse(*text);
    // Installed only after all five keys have been read: a throw on the way leaves nothing cached,
    // and the next call reads the file again.
    auto holder = std::make_unique<LinksHolder>();
    holder->Links = {Required(json, "SupportMail"), Required(json, "Facebook"), Required(json, "Instagram"),
                     Required(json, "TikTok"), Required(json, "Reddit")};
    return engine.Install(std::move(holder)).Links;
}

void OpenSettingsView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { OpenSettingsMenu(); });
}

void OpenSettingsView::OpenSettingsMenu()
{
    Contexts& contexts = *_contexts;
    // The SettingsMenu flag marks the one menu entity. The first tap finds none and creates it;
    // later taps find it and only set Open again.
    GameEntity* menu = contexts.game.settingsMenuEntity();
    if (!menu)
    {
        menu = &EntityViewCreationService::CreateMainCanvasViewOld(contexts, std::string(SettingsViewTemplate));
        menu->isSettingsMenu(true);
    }
    menu->isOpen(true);
}

void MuteSettingsView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    // The toggle shows "on", the opposite of the flag: not muted gives true. It is set directly
    // because UpdateToggle would also play the confirmation for a feature that was already on.
    Toggle->SetState(!IsMuted(), false);
    // The mute listeners are components of Audio entities, while this view is linked to a Game
    // entity, so it makes an Audio entity of its own to carry them.
    _audioListener = ecs::Retained<AudioEntity>(contexts.audio.CreateEntity());
    Listen(*_audioListener);
    Button->AddClickListener([this] { ToggleMute(); });
}

void MuteSettingsView::OnDestroyed(GameEntity& entity)
{
    // The entity may already have been destroyed; then only the reference is let go.
    if (AudioEntity* listener = _audioListener.Get(); listener && listener->IsEnabled())
        listener->Destroy();
    _audioListener.Reset();
    EntityChildView::OnDestroyed(entity);
}

void MuteSettingsView::ToggleMute()
{
    // The toggle is not touched here; it changes when the flag's listener answers.
    SetMuted(!IsMuted());
}

void MuteSettingsView::UpdateToggle()
{
    const bool on = !IsMuted();
    Toggle->SetState(on, true);
    // Switching off ends here, without a confirmation.
    if (!on)
        return;
    // After the flag's own frame, so that a sound switched on is heard.
    Engine().Tweens().DelayedCall(
        0.0f,
        [view = Weak<MuteSettingsView>(this)] {
            // The view can be destroyed or unlinked before the delayed call runs, and Confirm
            // dereferences _contexts, so both are checked at that moment.
            if (MuteSettingsView* live = view.Get(); live && live->_contexts)
                live->Confirm();
        },
        true);
}

bool AudioSettingsView::IsMuted() const
{
    return LinkedContexts().audio.isMuteAudio();
}
void AudioSettingsView::SetMuted(bool muted)
{
    LinkedContexts().audio.isMuteAudio(muted);
}
// Both listeners are needed: muting adds the flag and reaches the first, unmuting removes it and
// reaches the second. With one missing, the toggle would follow changes in one direction only.
void AudioSettingsView::Listen(AudioEntity& listener)
{
    listener.AddAnyMuteAudioListener(Weak<IAnyMuteAudioListener>(this));
    listener.AddAnyMuteAudioRemovedListener(Weak<IAnyMuteAudioRemovedListener>(this));
}
void AudioSettingsView::Confirm()
{
    PlayConfirmation(LinkedContexts());
}

bool MusicSettingsView::IsMuted() const
{
    return LinkedContexts().audio.isMuteMusic();
}
void MusicSettingsView::SetMuted(bool muted)
{
    LinkedContexts().audio.isMuteMusic(muted);
}
void MusicSettingsView::Listen(AudioEntity& listener)
{
    listener.AddAnyMuteMusicListener(Weak<IAnyMuteMusicListener>(this));
    listener.AddAnyMuteMusicRemovedListener(Weak<IAnyMuteMusicRemovedListener>(this));
}
void MusicSettingsView::Confirm()
{
    PlayConfirmation(LinkedContexts());
}

bool HapticsSettingsView::IsMuted() const
{
    return LinkedContexts().audio.isMuteHaptics();
}
void HapticsSettingsView::SetMuted(bool muted)
{
    LinkedContexts().audio.isMuteHaptics(muted);
}
void HapticsSettingsView::Listen(AudioEntity& listener)
{
    listener.AddAnyMuteHapticsListener(Weak<IAnyMuteHapticsListener>(this));
    listener.AddAnyMuteHapticsRemovedListener(Weak<IAnyMuteHapticsRemovedListener>(this));
}
void HapticsSettingsView::Confirm()
{
    // Felt rather than heard, so it needs no clip and no audio config; a new Audio entity carries
    // the request.
    LinkedContexts().audio.CreateEntity().AddHapticFeedback(HapticFeedback::LightImpact);
}

void RateUsSettingsView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { Rate(); });
}

void RateUsSettingsView::Rate()
{
    StorePage::Open(Engine());
}

void RestorePurchaseSettingsView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { RestorePurchases(); });
}

void RestorePurchaseSettingsView::RestorePurchases()
{
    // This only raises a request flag, so nothing has been restored when the call returns. An
    // unlinked view does nothing.
    if (_contexts)
        _contexts->service.isTryRestorePurchases(true);
}

void WriteUsSettingsView::Setup(Contexts& contexts, GameEntity& entity)
{
    EntityChildView::Setup(contexts, entity);
    Button->AddClickListener([this] { WriteMail(); });
}

void WriteUsSettingsView::AddEntry(std::string& builder, std::string_view label, std::string_view value)
{
    // The break comes before the entry, so the body opens with an empty line, where the player can
    // begin writing above the device details.
    builder += "\r\n";
    builder += label;
    builder += ": ";
    builder += value;
}

// Works byte by byte, leaving only letters, digits and - _ . ~ as they are. A character of several
// UTF-8 bytes becomes several escapes: "é" is C3 A9 and gives "%C3%A9".
std::string WriteUsSettingsView::Escape(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text)
    {
        // char may be signed; a negative value would be undefined for isalnum and would index Hex
        // out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped.push_back(c);
        else if (c == ' ')
            escaped += "%20";
        else
        {
            escaped.push_back('%');
            // The high four bits come first, then the low four: a carriage return, 13, gives 0 and
            // D, so "%0D".
            escaped.push_back(Hex[byte >> 4]);
            escaped.push_back(Hex[byte & 0xF]);
        }
    }
    return escaped;
}

std::string WriteUsSettingsView::Body(brindle::Engine& engine)
{
    std::string body;
    for (const auto& [label, value] : DeviceInfo::Entries(engine))
        AddEntry(body, label, value);
    // Escaped once, after joining, so that the breaks and colons between entries are covered too.
    // A second pass would turn each "%" into "%25".
    return Escape(body);
}

void WriteUsSettingsView::WriteMail()
{
    brindle::Engine& engine = Engine();
    const std::string body = Body(engine);
    engine.Console().Log(body);
    engine.Get<ILinks>().Open("mailto:" + SettingsLinks::Of(engine).SupportMail + "?body=" + body);
}

void SocialMediaButtonBehaviour::OnCreated()
{
    // The click is wired only if Button is set by the time this runs; one assigned later is not
    // picked up.
    if (Button)
        Button->AddClickListener([this] { OpenLink(); });
}

void SocialMediaButtonBehaviour::OpenLink()
{
    const SettingsLinks& links = SettingsLinks::Of(Engine());
    // Stays null for a value outside the four networks, and then no link is opened.
    const std::string* address = nullptr;
    switch (Type)
    {
    case SocialMediaType::Facebook: address = &links.Facebook; break;
    case SocialMediaType::Instagram: address = &links.Instagram; break;
    case SocialMediaType::TikTok: address = &links.TikTok; break;
    case SocialMediaType::Reddit: address = &links.Reddit; break;
    }
    if (address)
        Engine().Get<ILinks>().Open(*address);
}

namespace
{

// Makes a labelled row whose slot holds both the switch and its view. ColoredSwitch returns the
// toggle and hands back the button through its second argument; the view needs both, one to show
// the state and one to take the tap.
template <class View>
void SwitchRow(SceneObject& body, std::string_view label)
{
    SceneObject& slot = kit::SettingRow(body, label);
    BeveledViewButton* button = nullptr;
    ColoredToggle& toggle = kit::ColoredSwitch(slot, button);
    auto& view = slot.Add<View>();
    view.Toggle = toggle;
    view.Button = Weak<ViewButton>(button);
}

// The view goes on the button's own object, so a row can hold several buttons, each with a view of
// its own.
template <class View>
void ButtonIn(SceneObject& row, std::string_view label, kit::Tone tone)
{
    BeveledViewButton& button = kit::SmallButton(row, label, tone);
    button.Object().Add<View>().Button = button;
}

} // namespace

void BuildSettingsView(SceneObject& root)
{
    SceneObject& body = kit::GamePopup(root, "Settings");
    SwitchRow<AudioSettingsView>(body, "Sound effects");
    SwitchRow<MusicSettingsView>(body, "Music");
    SwitchRow<HapticsSettingsView>(body, "Vibration");

    SceneObject& help = kit::Row(body);
    ButtonIn<RateUsSettingsView>(help, "Rate us", kit::Tone::Go);
    ButtonIn<RestorePurchaseSettingsView>(help, "Restore", kit::Tone::Info);
    SceneObject& mail = kit::Row(body);
    ButtonIn<WriteUsSettingsView>(mail, "Write to us", kit::Tone::Plain);

    kit::Paragraph(body, "Follow the kitchen").Object().Add<LayoutElement>().PreferredHeight = kit::Size::Text * 1.5f;
    SceneObject* social = nullptr;
    const std::pair<const char*, SocialMediaType> networks[] = {{"Facebook", SocialMediaType::Facebook},
                                                                {"Instagram", SocialMediaType::Instagram},
                                                                {"TikTok", SocialMediaType::TikTok},
                                                                {"Reddit", SocialMediaType::Reddit}};
    for (const auto& [name, type] : networks)
    {
        // Starts a new row at the first and third network, giving Facebook and Instagram, then
        // TikTok and Reddit. The first entry in the list must start a row, since social is null
        // until then; reordering the list means changing this test.
        if (type == SocialMediaType::Facebook || type == SocialMediaType::TikTok)
            social = &kit::Row(body);
        BeveledViewButton& button = kit::SmallButton(*social, name, kit::Tone::Plain);
        auto& link = button.Object().Add<SocialMediaButtonBehaviour>();
        link.Button = button;
        link.Type = type;
    }
}

} // namespace brindle

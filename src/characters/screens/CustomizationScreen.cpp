/*
 * Runs the customization panel: a grid of skin colour swatches and a field for the cook's name. A
 * tapped swatch goes through the picker's callback to CharacterCustomization, and a submitted name
 * goes the same way and comes back as the text the field then shows. The views hold no choice of
 * their own; they read the player character or the savegame through the contexts of the entity
 * they are bound to, so their callbacks check IsBound first. The Build functions at the end
 * assemble the objects and fill in the handles that the Setup methods rely on.
 */
#include "characters/screens/CustomizationScreen.h"

#include "characters/CharacterUi.h"
#include "characters/customization/PlayerName.h"
#include "characters/equipment/EquipmentExtensions.h"
#include "characters/screens/CharacterScreenParts.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/AudioHelper.h"
#include "framework/buttons/ViewButton.h"
#include "framework/kit/Kit.h"
#include "framework/kit/Theme.h"
#include "generated/Contexts.h"
#include "model/config/IEquipmentConfig.h"
#include "model/config/equipment/EquipmentProxyConfig.h"
#include "model/savegame/BrindlecourtSavegame.h"
#include "model/savegame/CharacterSavegame.h"

namespace brindle
{

using namespace CharacterScreenParts;

// Sets outline and toggle together. The toggle is set without notice because this also runs inside
// the toggle's own change handler, which a notifying set would call again.
void ColorPickerEntry::SetActive(bool active)
{
    Outline->SetEnabled(active);
    Toggle->SetIsOnWithoutNotify(active);
}

// Can be called again with another palette: the swatches of the last call are destroyed first, so
// index i always stands for colour i of the palette given last. An activeColor outside the palette
// marks no swatch.
void ColorPicker::Setup(const CharacterColorPalette& palette, std::function<void(int, bool)> onColorChange,
                        int activeColor)
{
    for (auto& entry : _entries)
        if (ColorPickerEntry* e = entry.Get())
            e->Object().Destroy();
    _entries.clear();
    for (int i = 0; i < int(palette.SkinColors.size()); ++i)
    {
        SceneObject& object = Engine().Scene().Instantiate(ColorPickerEntryTemplate, &Object());
        auto& entry = object.Require<ColorPickerEntry>();
        entry.Image->SetTint(palette.SkinColors[std::size_t(i)]);
        entry.SetActive(i == activeColor);
        entry.Toggle->SetGroup(ColorPickerGroup.Get());
        // Bound once the picker is built, so that building reports nothing.
        Weak<ColorPickerEntry> handle(&entry);
        // The callback hears of both the swatch that comes on and the one that goes off, with on
        // telling them apart. The outline follows after the callback, through a weak handle, since
        // the callback may have done away with the swatch.
        entry.Toggle->OnValueChanged.push_back([onColorChange, handle, i](bool on) {
            onColorChange(i, on);
            if (ColorPickerEntry* e = handle.Get())
                e->SetActive(on);
        });
        _entries.emplace_back(&entry);
    }
}

void CharacterCustomizationUiView::Setup()
{
    Contexts& contexts = LinkedContexts();
    const CharacterColorPalette& palette = EquipmentConfigExtensions::Get(contexts.game).CharacterColorPalette();
    // Index 0 marks the first swatch from the start. Marking gives no notice, so opening the panel
    // picks no colour by itself.
    SkinColorPicker->Setup(
        palette,
        [this](int index, bool on) {
            // Changing the choice also reports the swatch that went off; without this check that
            // one would be picked as well. The bound check comes before LinkedContexts, which
            // needs the entity.
            if (!on || !IsBound())
                return;
            GameContext& game = LinkedContexts().game;
            CharacterCustomization::PickSkinColor(game, index);
            // Without a character in a restaurant the preview alone shows the choice.
            const auto& colours = EquipmentConfigExtensions::Get(game).CharacterColorPalette().SkinColors;
            if (!game.playerCharacterEntity() && std::size_t(index) < colours.size())
                if (GameEntity* preview = game.characterPreviewTagEntity())
                    preview->ReplaceCharacterSkinColor(colours[std::size_t(index)]);
        },
        0);
}

void PlayerNameInputView::Setup()
{
    // Setup can run again on the same object. The callbacks hang on the field and the button,
    // which stay, so they are added once; they look up the entity when they run. The open listener
    // below hangs on the entity and is added at each Setup.
    if (!_wired)
    {
        _wired = true;
        // Characters from 128 up are dropped before the cast to char could mangle them. The
        // function answers 0 for every character, so what Validate does to text and pos is its
        // whole effect.
        InputField->Validator = [](std::string& text, int& pos, char32_t ch) -> char32_t {
            if (ch < 128)
                PlayerNameInputValidator::Validate(text, pos, char(ch));
            return 0;
        };
        Button->AddClickListener([this] {
            if (IsBound())
                AudioHelper::ButtonDown(LinkedContexts());
            InputField->Focus();
        });
        // Submitting and leaving the field both end in Submit, so the same text may arrive twice
        // in a row.
        InputField->OnSubmit.push_back([this](const std::string& text) { Submit(text); });
        InputField->OnEndEdit.push_back([this](const std::string& text) { Submit(text); });
    }
    Entity().AddUiOpenListener(Weak<IUiOpenListener>(this));
    if (Entity().isOpen())
        OnOpen(Entity());
}

// Shows the living character's name if it has one, else the one in the savegame, as when no
// character stands in a restaurant. It sets the value without notice, so that filling the field is
// not taken for an entry.
void PlayerNameInputView::OnOpen(UiEntity&)
{
    GameContext& game = LinkedContexts().game;
    GameEntity* player = game.playerCharacterEntity();
    InputField->SetValueWithoutNotify(player && player->hasName()
                                          ? player->name().Value
                                          : game.gameSavegame().Value->CharacterSavegame->PlayerCharacterName);
}

void PlayerNameInputView::Submit(const std::string& text)
{
    if (!IsBound())
        return;
    // The field takes over whatever SubmitName returns, so it shows the name that was kept even
    // where that differs from the text typed.
    InputField->SetValueWithoutNotify(CharacterCustomization::SubmitName(LinkedContexts().game, text));
}

void OpenCharacterCustomizationUiView::Setup()
{
    // Clearing the listeners first leaves exactly one after a repeated Setup, where the name field
    // uses a flag for the same end.
    OpenCustomizationButton->RemoveAllListeners();
    OpenCustomizationButton->AddClickListener([this] {
        if (IsBound())
            UiContextExtensions::OpenCharacterCustomizationUiView(LinkedContexts().ui);
    });
}

UiEntity& UiContextExtensions::OpenCharacterCustomizationUiView(UiContext& ui)
{
    UiEntity& panel = CharacterUi::GetOrCreateUniqueView(ui, CharacterCustomizationView);
    panel.isOpen(true);
    return panel;
}

void BuildColorPickerEntry(SceneObject& root)
{
    auto& rect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rect.SetSizeDelta({120, 120});
    auto& entry = root.Add<ColorPickerEntry>();
    SceneObject& outline = root.CreateChild("Outline");
    outline.Add<RectTransform>().FillParent();
    // Three circles lie on one another, each with a corner of half its width. Of the outline's 120
    // the ring covers 102, which leaves a band of 9 all round; the swatch's 88 leaves 7 of the
    // ring as a gap between band and colour.
    entry.Outline = Plate(outline, kit::Palette::Header, 60);
    SceneObject& ring = Placed(root, "Ring", 0.5f, 0.5f, 102, 102);
    Plate(ring, kit::Palette::Panel, 51);
    SceneObject& swatch = Placed(root, "Swatch", 0.5f, 0.5f, 88, 88);
    auto& image = swatch.Add<UiImage>();
    image.SetRounded(44);
    entry.Image = image;
    entry.Toggle = swatch.Add<Toggle>();
}

void BuildCharacterCustomizationUiView(SceneObject& root)
{
    auto& panel = root.Add<CharacterCustomizationUiView>();
    auto& name = root.Add<PlayerNameInputView>();
    SceneObject& body = kit::UiPopup(root, "Your cook");
    kit::Heading(body, "Name");
    SceneObject& row = body.CreateChild("Name Row");
    row.Add<RectTransform>();
    row.Add<LayoutElement>().PreferredHeight = kit::Size::ButtonHeight;
    SceneObject& field = row.CreateChild("Field");
    auto& fieldRect = field.Add<RectTransform>();
    fieldRect.FillParent();
    // The field stops short of the row's right edge by the button's width, 0.6 of a normal one,
    // plus two steps, which become the gap between them. The same 0.6 sets the button's width
    // below, so the two have to change together.
    fieldRect.SetOffsetMax({-(kit::Size::ButtonWidth * 0.6f + kit::Size::Step * 2), 0});
    Plate(field, kit::Palette::Inset, kit::Size::ButtonCorner).SetRaycastTarget(true);
    SceneObject& value = field.CreateChild("Text");
    auto& valueRect = value.Add<RectTransform>();
    valueRect.FillParent();
    valueRect.SetOffsetMin({kit::Size::Step * 3, 0});
    valueRect.SetOffsetMax({-kit::Size::Step * 3, 0});
    Text& text = Label(value, "", kit::Size::ButtonText, kit::Palette::Ink);
    text.SetAlign(TextAlign::Left, TextVerticalAlign::Middle);
    auto& input = field.Add<TextField>();
    input.Display = text;
    name.InputField = input;
    SceneObject& edit = row.CreateChild("Edit");
    auto& editRect = edit.Add<RectTransform>();
    editRect.SetAnchors({1, 0}, {1, 1});
    editRect.SetPivot({1, 0.5f});
    editRect.SetSizeDelta({kit::Size::ButtonWidth * 0.6f, 0});
    BeveledViewButton& button = kit::Button(edit, "Rename", kit::Tone::Info);
    button.Object().Require<RectTransform>().FillParent();
    name.Button = button;
    kit::Paragraph(body, "Letters and digits, up to 20.");

    kit::Heading(body, "Skin");
    SceneObject& swatches = body.CreateChild("Swatches");
    swatches.Add<RectTransform>();
    // Room for two rows of 120 and the row gap between them. With six columns that holds 12
    // colours; a thirteenth would start a third row beyond this height.
    swatches.Add<LayoutElement>().PreferredHeight = 120 * 2 + kit::Size::Step * 2;
    auto& grid = swatches.Add<GridLayout>();
    grid.CellSize = {120, 120};
    grid.Spacing = kit::Size::Step;
    grid.RowSpacing = kit::Size::Step * 2;
    grid.Columns = 6;
    grid.ChildAlignment = {0.5f, 0.5f};
    auto& picker = swatches.Add<ColorPicker>();
    picker.ColorPickerGroup = swatches.Add<ToggleGroup>();
    picker.ColorPickerEntryTemplate = Template{"ColorPickerEntry", BuildColorPickerEntry};
    panel.SkinColorPicker = picker;
}

} // namespace brindle

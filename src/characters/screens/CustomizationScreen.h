#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "framework/views/EntityView.h"
#include "generated/UiListeners.h"

#include <functional>
#include <vector>

namespace brindle
{

class TextField;
class Toggle;
class ToggleGroup;
class UiImage;
class ViewButton;
struct CharacterColorPalette;

inline constexpr const char* CharacterCustomizationView = "CharacterCustomizationUiView";

// One swatch of the colour picker: its colour, and an outline while it is the one chosen.
class ColorPickerEntry final : public Behaviour
{
public:
    Weak<brindle::Toggle> Toggle;
    Weak<UiImage> Image;
    Weak<UiImage> Outline;

    void SetActive(bool active);
};

// Builds one swatch for every colour of a palette, in one group, so that one is chosen at a time.
class ColorPicker final : public Behaviour
{
public:
    Template ColorPickerEntryTemplate;
    Weak<ToggleGroup> ColorPickerGroup;

    void Setup(const CharacterColorPalette& palette, std::function<void(int, bool)> onColorChange, int activeColor);
    const std::vector<Weak<ColorPickerEntry>>& Entries() const { return _entries; }

private:
    std::vector<Weak<ColorPickerEntry>> _entries;
};

// The panel where the player picks the cook's skin colour.
class CharacterCustomizationUiView final : public UiEntityView
{
public:
    Weak<ColorPicker> SkinColorPicker;

protected:
    void Setup() override;
};

// The name field: shows the cook's name when the panel opens, and renames the cook with what is submitted.
class PlayerNameInputView final : public UiEntityView, public IUiOpenListener
{
public:
    Weak<TextField> InputField;
    Weak<ViewButton> Button;

    void OnOpen(UiEntity& entity) override;
    void Submit(const std::string& text);

protected:
    void Setup() override;

private:
    bool _wired = false;
};

// A button that opens the customization panel.
class OpenCharacterCustomizationUiView final : public UiEntityView
{
public:
    Weak<ViewButton> OpenCustomizationButton;

protected:
    void Setup() override;
};

namespace UiContextExtensions
{
UiEntity& OpenCharacterCustomizationUiView(UiContext& ui);
} // namespace UiContextExtensions

void BuildCharacterCustomizationUiView(SceneObject& root);
void BuildColorPickerEntry(SceneObject& root);

} // namespace brindle

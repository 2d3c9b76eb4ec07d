#pragma once

#include "engine/core/Weak.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace brindle
{

class Graphic;
class ToggleGroup;

// A switch that a click turns on and off, showing its mark while on. In a group, turning one on turns the others off.
class Toggle final : public Behaviour, public IPointerClickHandler, public IInteractable
{
public:
    bool IsOn() const { return _isOn; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    // Changes the value and its look, but tells nobody (for building a screen from saved state).
    void SetIsOnWithoutNotify(bool on);

    bool Interactable = true;
    bool IsInteractable() const override { return Interactable; }
    // Shown while on.
    brindle::Graphic* Mark() const { return _mark.Get(); }
    void SetMark(brindle::Graphic* mark);
    // Called with the new value after it changed.
    std::vector<std::function<void(bool)>> OnValueChanged;

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();

    bool _isOn = false;
    Weak<brindle::Graphic> _mark;
    Weak<ToggleGroup> _group;
};

// Keeps at most one of its toggles on; with AllowSwitchOff false, also at least one once one has been turned on.
class ToggleGroup final : public Behaviour
{
public:
    bool AllowSwitchOff = false;

    // The toggle that is on, if any.
    Toggle* Active() const;
    std::vector<Toggle*> Toggles() const;

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Weak<Toggle>> _toggles;
};

} // namespace brindle

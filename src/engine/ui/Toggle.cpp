/*
 * Keeps an on/off state, shows it through a mark graphic and lets a group hold its toggles to one
 * on at a time. Clicks and both setters meet in Set, which stores the state, updates the mark, has
 * the group turn the others off and then calls the listeners. Toggle and group refer to each other
 * through weak handles, and a toggle leaves its group when it is destroyed.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

namespace brindle
{

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    // In a group that must keep one on, the one that is on cannot be turned off by itself.
    if (!on && _isOn && _group && !_group->AllowSwitchOff && _group->Active() == this)
        return;
    // Nothing changed, so nobody is told, but the mark is still brought in line with the state.
    if (on == _isOn)
    {
        ShowMark();
        return;
    }
    _isOn = on;
    ShowMark();
    // The others go off before this toggle's own listeners run. With A on, turning B on tells A's
    // listeners false, then B's listeners true.
    if (on && _group)
        _group->TurnedOn(*this);
    if (notify)
    {
        // A copy, so that a listener may add or remove listeners.
        const auto listeners = OnValueChanged;
        for (const auto& listener : listeners)
            listener(on);
    }
}

void Toggle::ShowMark()
{
    if (Graphic* mark = _mark.Get())
        mark->SetEnabled(_isOn);
}

void Toggle::SetMark(brindle::Graphic* mark)
{
    _mark = mark;
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get())
        old->Remove(*this);
    _group = group;
    if (group)
    {
        group->Add(*this);
        // A toggle that joins while on wins: whichever was on in the group goes off.
        if (_isOn)
            group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (!Interactable || event.Button != PointerButton::Primary)
        return;
    // Goes through Set, so a click on the toggle that must stay on has no effect.
    SetIsOn(!_isOn);
}

void Toggle::OnEnabled()
{
    ShowMark();
}

void Toggle::OnDestroyed()
{
    if (ToggleGroup* group = _group.Get())
        group->Remove(*this);
}

Toggle* ToggleGroup::Active() const
{
    for (const auto& toggle : _toggles)
        if (Toggle* t = toggle.Get(); t && t->IsOn())
            return t;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> result;
    for (const auto& toggle : _toggles)
        if (Toggle* t = toggle.Get())
            result.push_back(t);
    return result;
}

void ToggleGroup::Add(Toggle& toggle)
{
    const Weak<Toggle> handle(toggle);
    // Adding a toggle twice keeps one entry.
    if (std::find(_toggles.begin(), _toggles.end(), handle) == _toggles.end())
        _toggles.push_back(handle);
}

void ToggleGroup::Remove(Toggle& toggle)
{
    const Toggle* target = &toggle;
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(_toggles, [&](const Weak<Toggle>& t) { return !t || t.Get() == target; });
}

void ToggleGroup::TurnedOn(Toggle& toggle)
{
    // Toggles() returns a separate list, so a listener that joins or leaves the group does not
    // disturb this loop. The state is written directly because Set could refuse to turn off the
    // toggle that Active() finds first.
    for (Toggle* other : Toggles())
        if (other != &toggle && other->IsOn())
        {
            // Off first, then told, so that a listener sees the group as it now is.
            other->_isOn = false;
            other->ShowMark();
            const auto listeners = other->OnValueChanged;
            for (const auto& listener : listeners)
                listener(false);
        }
}

} // namespace brindle

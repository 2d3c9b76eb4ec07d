#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace brindle
{

// Base of everything that a Weak handle can point at. Main thread only.
class Trackable
{
public:
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    Trackable() : _life(new Life) {}
    ~Trackable();

    // Kills every handle to this object ahead of its destructor.
    void ExpireHandles() { _life->IsAlive = false; }

private:
    template <class T>
    friend class Weak;

    struct Life
    {
        int Owners = 1;
        bool IsAlive = true;
    };

    static void Release(Life* life);
    [[noreturn]] static void ThrowDead();

    Life* _life;
};

// A pointer that turns null when its target is destroyed, and throws when used as if it were not.
// T may be an interface: only the object handed in has to be Trackable.
template <class T>
class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Weak(U* target)
        : Weak(target, target ? static_cast<const Trackable*>(target)->_life : nullptr)
    {}

    template <std::derived_from<Trackable> U>
    requires std::convertible_to<U*, T*> Weak(U& target) : Weak(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Weak<U>& other) : Weak(other.Get(), other._life) {}

    Weak(const Weak& other) : Weak(other._target, other._life) {}
    Weak(Weak&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _life(std::exchange(other._life, nullptr))
    {}

    Weak& operator=(Weak other) noexcept
    {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }

    ~Weak()
    {
        if (_life)
            Trackable::Release(_life);
    }

    // The target, or null when there is none or it has been destroyed.
    T* Get() const { return _life && _life->IsAlive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            Trackable::ThrowDead();
        return *target;
    }

    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Weak;

    Weak(T* target, Trackable::Life* life) : _target(target), _life(life)
    {
        if (_life)
            ++_life->Owners;
    }

    T* _target = nullptr;
    Trackable::Life* _life = nullptr;
};

} // namespace brindle

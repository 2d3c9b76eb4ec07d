#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace brindle
{

// A link from one authored asset to another, loaded the first time it is followed and kept until it is let go.
// An asset handed in whole has no loader: it can be followed but never let go.
template <class T>
class LazyRef
{
public:
    using Loader = std::function<std::shared_ptr<const T>(const std::string& name)>;

    LazyRef() = default;
    LazyRef(std::string name, Loader loader) : _name(std::move(name)), _loader(std::move(loader)) {}
    explicit LazyRef(std::shared_ptr<const T> asset, std::string name = {})
        : _name(std::move(name)), _loaded(std::move(asset))
    {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return !_loader && !_loaded; }
    bool IsLoaded() const { return _loaded != nullptr; }

    // The asset, loaded now if it is not yet; throws when the link leads nowhere.
    const std::shared_ptr<const T>& Shared() const
    {
        if (!_loaded && _loader)
            _loaded = _loader(_name);
        if (!_loaded)
            throw std::runtime_error("Asset " + _name + " could not be loaded");
        return _loaded;
    }
    const T& Get() const { return *Shared(); }
    operator const T&() const { return Get(); }
    const T* operator->() const { return Shared().get(); }

    // Forgets the loaded asset, so that the next use loads it afresh; returns whether it is gone.
    bool Unload() const
    {
        if (_loader)
            _loaded.reset();
        return !_loaded;
    }

private:
    std::string _name;
    Loader _loader;
    mutable std::shared_ptr<const T> _loaded;
};

} // namespace brindle

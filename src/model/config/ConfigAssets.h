#pragma once

#include "engine/Engine.h"
#include "model/config/LazyRef.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace brindle
{

class Contexts;

// The authored assets that lazy references name. Each is read from its file under assets/ (NAME.json, or NAME itself
// when it has an extension) the first time it is asked for, and kept until it is let go; the next use then reads it
// afresh. Readers are registered per type at start. Installed on the engine that runs the contexts.
class ConfigAssets final : public IEngineService
{
public:
    // The text of a file under assets/, or nothing when there is none.
    using FileReader = std::function<std::optional<std::string>(const std::string& path)>;
    template <class T>
    using Reader = std::function<std::shared_ptr<const T>(const std::string& text, const std::string& name)>;

    explicit ConfigAssets(FileReader files) : _files(std::move(files)) {}

    static ConfigAssets& Of(const Contexts& contexts);
    // The one of the game's shared contexts.
    static ConfigAssets& Shared();

    template <class T>
    void SetReader(Reader<T> reader)
    {
        _readers[std::type_index(typeid(T))] = [reader = std::move(reader)](const std::string& text,
                                                                            const std::string& name) {
            return std::shared_ptr<const void>(reader(text, name));
        };
    }

    // Throws, naming the asset and who named it, when it has no file or no reader, or was loaded as another type.
    template <class T>
    std::shared_ptr<const T> Load(const LazyRef<T>& ref)
    {
        return std::static_pointer_cast<const T>(Load(std::type_index(typeid(T)), ref.Name, ref.NamedBy));
    }
    template <class T>
    const T& Get(const LazyRef<T>& ref)
    {
        return *Load(ref);
    }

    // An asset in hand, under its name: it is never let go.
    template <class T>
    void Keep(const std::string& name, std::shared_ptr<const T> asset)
    {
        _loaded.insert_or_assign(name, Entry{std::move(asset), std::type_index(typeid(T)), true});
    }

    // Lets the asset go; false when it stays, being one kept in hand.
    bool Unload(const std::string& name);
    bool IsLoaded(const std::string& name) const { return _loaded.contains(name); }

private:
    struct Entry
    {
        std::shared_ptr<const void> Asset;
        std::type_index Type = std::type_index(typeid(void));
        bool Kept = false;
    };

    std::shared_ptr<const void> Load(std::type_index type, const std::string& name, const std::string& namedBy);

    FileReader _files;
    std::map<std::type_index, std::function<std::shared_ptr<const void>(const std::string&, const std::string&)>>
        _readers;
    std::map<std::string, Entry, std::less<>> _loaded;
};

} // namespace brindle

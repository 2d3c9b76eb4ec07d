#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brindle
{

class SceneObject;

// Builds a view into the object it is handed: adds behaviours and children.
using TemplateFunction = std::function<void(SceneObject&)>;

// A template held in a field: by load name, or by its function directly. Empty by default.
struct Template
{
    std::string Name;
    TemplateFunction Build;

    Template() = default;
    Template(std::string name) : Name(std::move(name)) {}
    Template(const char* name) : Name(name) {}
    Template(std::string_view name) : Name(name) {}
    Template(std::string name, TemplateFunction build) : Name(std::move(name)), Build(std::move(build)) {}

    bool IsEmpty() const { return Name.empty() && !Build; }
};

// Templates by load name.
class TemplateRegistry
{
public:
    // Registering a name twice throws: two views would claim one asset.
    void Register(std::string name, TemplateFunction build);
    bool Contains(std::string_view name) const;
    // Throws a message that names the template when there is none.
    const TemplateFunction& Find(std::string_view name) const;
    int Count() const { return int(_templates.size()); }

private:
    std::map<std::string, TemplateFunction, std::less<>> _templates;
};

} // namespace brindle

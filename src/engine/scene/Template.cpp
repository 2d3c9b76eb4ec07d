/*
 * Keeps template functions in a map ordered by name, turning away empty or repeated entries as
 * they come in, so that a successful lookup always yields something callable.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace brindle
{

void TemplateRegistry::Register(std::string name, TemplateFunction build)
{
    if (name.empty() || !build)
        throw std::invalid_argument("A template needs a name and a function");
    if (_templates.contains(name))
        throw std::logic_error("Template registered twice: " + name);
    _templates.emplace(std::move(name), std::move(build));
}

bool TemplateRegistry::Contains(std::string_view name) const
{
    return _templates.find(name) != _templates.end();
}

const TemplateFunction& TemplateRegistry::Find(std::string_view name) const
{
    const auto found = _templates.find(name);
    if (found == _templates.end())
        throw std::invalid_argument("Resource " + std::string(name) + " could not be loaded!");
    // The reference points into a map node, so later registrations leave it valid.
    return found->second;
}

} // namespace brindle

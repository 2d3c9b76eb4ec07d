/*
 * Keeps idle copies in a vector used as a stack and copies the template only when that is empty.
 * The template itself is never handed out.
 */
#include "characters/rig/MaterialPool.h"

#include "engine/render/Material.h"

namespace brindle
{

MaterialPool::MaterialPool(std::shared_ptr<Material> material, std::function<void(Material&)> resetAction)
    : _original(std::move(material)), _resetAction(std::move(resetAction))
{}

std::shared_ptr<Material> MaterialPool::GetInstance()
{
    if (_instances.empty())
    {
        _instances.push_back(_original->Copy());
        ++_created;
    }
    std::shared_ptr<Material> instance = std::move(_instances.back());
    _instances.pop_back();
    return instance;
}

void MaterialPool::ReturnInstance(const std::shared_ptr<Material>& instance)
{
    if (!instance)
        return;
    // Reset on return and not on loan, so a waiting copy needs no further work.
    if (_resetAction)
        _resetAction(*instance);
    _instances.push_back(instance);
}

} // namespace brindle

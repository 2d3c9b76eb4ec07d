#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brindle
{

class Material;

// Copies of one template material, handed out one per character and reused once their character is gone.
class MaterialPool
{
public:
    MaterialPool(std::shared_ptr<Material> material, std::function<void(Material&)> resetAction);

    // The copy returned last, else a new one.
    std::shared_ptr<Material> GetInstance();
    // Resets the copy and keeps it for the next character; null is ignored.
    void ReturnInstance(const std::shared_ptr<Material>& instance);

    // Copies waiting to be reused.
    int IdleCount() const { return int(_instances.size()); }
    // Every copy made so far.
    int CreatedCount() const { return _created; }

private:
    std::shared_ptr<Material> _original;
    std::vector<std::shared_ptr<Material>> _instances;
    std::function<void(Material&)> _resetAction;
    int _created = 0;
};

} // namespace brindle

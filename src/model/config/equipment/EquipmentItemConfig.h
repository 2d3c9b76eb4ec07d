#pragma once

#include "model/AssetRef.h"
#include "model/config/equipment/EquipmentTypes.h"

#include <string>
#include <vector>

namespace brindle
{

class Model;

// One item's own asset, loaded by the item id: its name, the model put on the bone, and the bones it empties while
// worn. Its icon is rendered from the model.
struct EquipmentItemConfig
{
    std::string DisplayName;
    AssetRef<Model> ViewTemplate;
    brindle::AttachmentBone AttachmentBone = brindle::AttachmentBone::Body;
    std::vector<brindle::AttachmentBone> HideAttachments;

    brindle::AttachmentCategory AttachmentCategory() const { return EquipmentTypes::CategoryOf(AttachmentBone); }
};

} // namespace brindle

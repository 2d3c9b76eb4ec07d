#pragma once

#include "model/config/EquipmentItemConfig.h"

#include <memory>
#include <string>

namespace brindle
{

class ConfigAssets;

// Reads an equipment item's own asset (assets/EquipmentItems/NAME.json): DisplayName, ViewTemplate (a template name,
// such as the model "equipment/Hat_Chef"), AttachmentBone and HideAttachments (bone names: Body, Head, Hair, Hat,
// Hand, Tool) and an optional Icon. An unknown key, a missing one or a bone that does not exist throws, naming the
// file and the key.
namespace EquipmentItemConfigReader
{
std::shared_ptr<const EquipmentItemConfig> Read(const std::string& text, const std::string& path);
void Register(ConfigAssets& assets);
} // namespace EquipmentItemConfigReader

} // namespace brindle

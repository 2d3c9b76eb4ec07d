/*
 * Turns the JSON text of an equipment item into an EquipmentItemConfig, strictly: the keys are
 * checked first, then each value is read and checked in turn. Each check throws a runtime_error
 * that starts with the path, and the item is returned only once it is completely filled. Register
 * hands Read to the asset store as the reader for this type.
 */
#include "characters/looks/EquipmentItemConfigReader.h"

#include "model/config/ConfigAssets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <utility>

namespace brindle
{

namespace
{

// Names are matched exactly, capitals included: "Hat" is found and "hat" is not.
constexpr std::array<std::pair<std::string_view, AttachmentBone>, 6> Bones{{{"Body", AttachmentBone::Body},
                                                                            {"Head", AttachmentBone::Head},
                                                                            {"Hair", AttachmentBone::Hair},
                                                                            {"Hat", AttachmentBone::Hat},
                                                                            {"Hand", AttachmentBone::Hand},
                                                                            {"Tool", AttachmentBone::Tool}}};

AttachmentBone BoneNamed(const nlohmann::json& value, const std::string& path, std::string_view key)
{
    // A value that is not a string skips the search and ends at the throw below, where dump shows
    // it as JSON.
    if (value.is_string())
        for (const auto& [name, bone] : Bones)
            if (value.get<std::string>() == name)
                return bone;
    throw std::runtime_error(fmt::format("{}: {} names no bone: {}", path, key, value.dump()));
}

} // namespace

std::shared_ptr<const EquipmentItemConfig> EquipmentItemConfigReader::Read(const std::string& text,
                                                                           const std::string& path)
{
    // Parsed inside a lambda so that the result can be const while a parse error is still caught
    // and given the path.
    const nlohmann::json json = [&] {
        try
        {
            return nlohmann::json::parse(text);
        }
        catch (const nlohmann::json::exception& e)
        {
            throw std::runtime_error(fmt::format("{}: {}", path, e.what()));
        }
    }();
    if (!json.is_object())
        throw std::runtime_error(fmt::format("{}: is not an object", path));
    // Checked before any value is read, so that a misspelt optional key, such as HideAttachment,
    // fails here instead of passing as left out.
    for (const auto& [key, value] : json.items())
        if (key != "DisplayName" && key != "ViewTemplate" && key != "AttachmentBone" && key != "HideAttachments" &&
            key != "Icon")
            throw std::runtime_error(fmt::format("{}: unknown key {}", path, key));
    const auto text_ = [&](const char* key, bool required) -> std::string {
        // The object is const, and nlohmann's operator[] must not be given an absent key on a
        // const object, so contains is asked first.
        if (!json.contains(key))
        {
            if (required)
                throw std::runtime_error(fmt::format("{}: {} is missing", path, key));
            return {};
        }
        // Applies to optional keys as well: an Icon of null throws, although leaving Icon out is
        // fine. An empty string passes, even for a required key.
        if (!json[key].is_string())
            throw std::runtime_error(fmt::format("{}: {} is not a text", path, key));
        return json[key].get<std::string>();
    };
    auto item = std::make_shared<EquipmentItemConfig>();
    item->DisplayName = text_("DisplayName", true);
    item->ViewTemplate = Template(text_("ViewTemplate", true));
    if (!json.contains("AttachmentBone"))
        throw std::runtime_error(fmt::format("{}: AttachmentBone is missing", path));
    item->AttachmentBone = BoneNamed(json["AttachmentBone"], path, "AttachmentBone");
    // Without the key the list stays empty and the item hides nothing. Order and duplicates are
    // kept as written.
    if (json.contains("HideAttachments"))
    {
        if (!json["HideAttachments"].is_array())
            throw std::runtime_error(fmt::format("{}: HideAttachments is not a list", path));
        for (const nlohmann::json& bone : json["HideAttachments"])
            item->HideAttachments.push_back(BoneNamed(bone, path, "HideAttachments"));
    }
    // An empty Icon counts the same as a missing one, and the item keeps its default Icon.
    if (const std::string icon = text_("Icon", false); !icon.empty())
        item->Icon = {icon, path + " Icon"};
    return item;
}

void EquipmentItemConfigReader::Register(ConfigAssets& assets)
{
    assets.SetReader<EquipmentItemConfig>(Read);
}

} // namespace brindle

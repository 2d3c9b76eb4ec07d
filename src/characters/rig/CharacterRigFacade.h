#pragma once

#include "engine/core/Weak.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace brindle
{

class CharacterBoneBehaviour;
class Material;
struct Template;

// The eight bones of a character, by what they carry. The left tool bone only ever takes the material.
class CharacterRigFacade final : public Behaviour
{
public:
    Weak<CharacterBoneBehaviour> Body, Head, Hair, Hat, LeftHand, LeftTool, RightHand, RightTool;

    void SetBody(const Template& view);
    void SetHead(const Template& view);
    void SetHair(const Template& view);
    void SetHat(const Template& view);
    // Both hands, left first.
    void SetHand(const Template& view);
    // The right hand's tool.
    void SetTool(const Template& view);
    // Every bone, body to right tool.
    void SetCharacterMaterial(const std::shared_ptr<Material>& material);
};

} // namespace brindle

/*
 * Checks on the CPU alone how textures take pixel writes and how materials are shared, copied and
 * tinted. A renderer uses the shared material until OwnMaterial swaps in a copy, so the order of
 * SetMaterial and OwnMaterial calls decides which material a later change reaches.
 */
#include "engine/render/Material.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace brindle
{
namespace
{

TEST(Texture, AtlasesGrowByBlocksThatMustFit)
{
    Texture atlas(4, 3, TextureFormat::Alpha8);
    const std::uint64_t before = atlas.Version();
    const std::uint8_t glyph[4] = {1, 2, 3, 4};
    // The block's corner is x 2, y 1 in rows of 4 bytes, so its two rows start at bytes 6 and 10.
    atlas.WriteRegion(2, 1, 2, 2, glyph);
    EXPECT_GT(atlas.Version(), before);
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4};
    EXPECT_EQ(atlas.Pixels(), expected);
    // x 3 plus a width of 2 reaches 5, past the atlas width of 4.
    EXPECT_THROW(atlas.WriteRegion(3, 1, 2, 2, glyph), std::out_of_range);
    EXPECT_THROW(atlas.WriteRegion(-1, 0, 1, 1, glyph), std::out_of_range);
    EXPECT_THROW(atlas.SetPixels({1, 2, 3}), std::invalid_argument);
    EXPECT_THROW(Texture(0, 5), std::invalid_argument);
}

TEST(Material, CopiesAreInstancesOfTheirOwn)
{
    auto shared = std::make_shared<Material>("CharacterMaterial");
    shared->SetColor("_SkinColor", Color::Hex(0xF7CBA6));
    shared->SetFloat("_Fill", 0.5f);
    auto instance = shared->Copy();
    instance->SetColor("_SkinColor", Color::Hex(0x8D5A3B));
    EXPECT_EQ(instance->Name, "CharacterMaterial");
    EXPECT_EQ(*shared->GetColor("_SkinColor"), Color::Hex(0xF7CBA6));
    EXPECT_EQ(*instance->GetColor("_SkinColor"), Color::Hex(0x8D5A3B));
    EXPECT_EQ(*instance->GetFloat("_Fill"), 0.5f);
    // A property that was never set reads as empty rather than as a default value.
    EXPECT_FALSE(instance->GetInt("_StencilTest").has_value());
    EXPECT_FALSE(instance->GetTexture("_Texture"));
}

TEST(MeshRenderer, ItsOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone)
{
    Engine engine{EngineOptions{.EchoConsole = false}};
    auto shared = std::make_shared<Material>("Icon");
    auto& renderer = engine.Scene().Create("Order").Add<MeshRenderer>(nullptr, shared);
    auto texture = std::make_shared<Texture>(2, 2);
    renderer.OwnMaterial().SetTexture("_Texture", texture);
    EXPECT_NE(renderer.Material(), shared);
    EXPECT_EQ(&renderer.OwnMaterial(), renderer.Material().get());
    EXPECT_EQ(renderer.Material()->GetTexture("_Texture"), texture);
    EXPECT_FALSE(shared->GetTexture("_Texture"));
    // Handing it a shared material again makes the next OwnMaterial a fresh copy of that.
    renderer.SetMaterial(shared);
    EXPECT_NE(&renderer.OwnMaterial(), shared.get());

    // The tint: the renderer's, else the material's, else white.
    EXPECT_EQ(renderer.Tint(), Color{});
    // The OwnMaterial call above left the renderer on a copy. Unless the shared material is set
    // back, the colour it gets next would not show in the tint.
    renderer.SetMaterial(shared);
    shared->SetColor("_Color", Color::Hex(0x3DBE6B));
    EXPECT_EQ(renderer.Tint(), Color::Hex(0x3DBE6B));
    // The alpha stays with the renderer: the tint takes red, green and blue from the shared
    // material, whose own alpha remains 1.
    renderer.SetAlpha(0.25f);
    EXPECT_EQ(renderer.Tint(), Color::Hex(0x3DBE6B, 0.25f));
    EXPECT_EQ(shared->GetColor("_Color")->A, 1.0f);
}

} // namespace
} // namespace brindle

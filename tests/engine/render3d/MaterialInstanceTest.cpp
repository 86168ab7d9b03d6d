/*
 * Tests a material instance, a batch that counts references to material records. The batch takes
 * its texture from the first record added and keeps it, orders batches by a priority built from
 * the record's flags, and sends the current record's colours to GL. A final test checks the GL
 * light state set by directional and point lights. Texture files are written into the test asset
 * folder before any record naming them is added.
 */
#include "engine/render3d/MaterialInstance.h"

#include "engine/render3d/Light.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/TextureFileWriter.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstring>

using il::Fixed;
using il::Material;
using il::MaterialInstance;

namespace
{
// Builds a zeroed record with opaque white diffuse; the name is copied with room left for the
// terminating zero, and the default empty name leaves the record without a texture.
Material MaterialRecord(il::u32 id, const char* texture = "")
{
    Material m{};
    m.id = id;
    std::strncpy(m.textureName, texture, Material::TEXTURE_NAME_SIZE - 1);
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = m.diffuse[3] = Fixed(1);
    return m;
}

class MaterialInstanceTest : public graphicstest::GraphicsTest
{
protected:
    graphicstest::AssetFolders m_assets;
};

TEST_F(MaterialInstanceTest, CountsRecordsAndKeepsTheFirstRecordsTexture)
{
    // A packed 4 x 2 file and an unpacked 8 x 8 file, both at 2 bytes per pixel (16 and 128
    // bytes).
    m_assets.Write("Textures/A.tex", formats::WriteTextureFile(1, 4, 2, formats::Bytes(16, 0xFF), true));
    m_assets.Write("Textures/B.tex", formats::WriteTextureFile(1, 8, 8, formats::Bytes(128, 0xFF), false));
    // All three records share id 1, yet a and b become two separate entries, so the records are
    // told apart by address, not by id.
    Material a = MaterialRecord(1, "A"), b = MaterialRecord(1, "B"), stranger = MaterialRecord(1);
    MaterialInstance instance;
    EXPECT_FALSE(instance.RemoveMaterial(&stranger)); // nothing to keep the batch for

    instance.AddMaterial(&a);
    instance.AddMaterial(&a);
    instance.AddMaterial(&b);
    ASSERT_EQ(instance.GetMaterials().size(), 2u);
    EXPECT_EQ(instance.GetMaterials().front().referenceCount, 2u);
    EXPECT_EQ(instance.GetCurrentMaterial(), &a);
    EXPECT_EQ(instance.GetTexture().GetWidth(), 4u); // the packed file, inflated

    // A record never added leaves a batch in use alone.
    EXPECT_TRUE(instance.RemoveMaterial(&stranger));
    EXPECT_EQ(instance.GetMaterials().size(), 2u);

    // The first removal drops a's count from 2 to 1, so a stays current; the second removes a's
    // entry and b takes over.
    EXPECT_TRUE(instance.RemoveMaterial(&a));
    EXPECT_EQ(instance.GetCurrentMaterial(), &a);
    EXPECT_TRUE(instance.RemoveMaterial(&a));
    EXPECT_EQ(instance.GetCurrentMaterial(), &b);
    EXPECT_EQ(instance.GetTexture().GetWidth(), 4u); // A's texture stays
    EXPECT_NE(instance.GetTexture().GetTextureId(), 0u);

    // Removing the last record returns false, leaves no current record and releases the texture.
    EXPECT_FALSE(instance.RemoveMaterial(&b));
    EXPECT_EQ(instance.GetCurrentMaterial(), nullptr);
    EXPECT_EQ(instance.GetTexture().GetTextureId(), 0u);
}

TEST_F(MaterialInstanceTest, MissingOrDamagedTexturesLeaveTheTextureEmpty)
{
    formats::Bytes packed = formats::WriteTextureFile(1, 64, 64, formats::Bytes(64 * 64 * 2, 0x11), true);
    // Short keeps only the first 10 bytes of the file; Broken is the whole file with one byte at
    // offset 20 flipped.
    m_assets.Write("Textures/Short.tex", formats::Bytes(packed.begin(), packed.begin() + 10));
    packed[20] ^= 0xFF;
    m_assets.Write("Textures/Broken.tex", packed);
    // Absent has no file, and the last name reaches Short through a parent path; none of the four
    // may yield a texture.
    for (const char* name : {"Short", "Broken", "Absent", "../Textures/Short"})
    {
        SCOPED_TRACE(name);
        Material m = MaterialRecord(1, name);
        MaterialInstance instance;
        instance.AddMaterial(&m);
        EXPECT_EQ(instance.GetTexture().GetTextureId(), 0u);
        // The record is kept even when its texture fails to load.
        EXPECT_EQ(instance.GetCurrentMaterial(), &m);
    }
}

TEST_F(MaterialInstanceTest, PriorityOrdersOpaqueThenTestedThenBlended)
{
    struct Case
    {
        bool decal, transparent, blended;
        il::u32 priority;
    };
    // Priority is 1, plus 2 when not decal, plus 4 when transparent, plus 8 when blended: a decal
    // that is neither transparent nor blended gives 1, while blended, transparent and not decal
    // gives 15.
    const Case cases[] = {{true, false, false, 1}, {false, false, false, 3}, {true, true, false, 5},
                          {false, true, false, 7}, {true, false, true, 9},   {false, false, true, 11},
                          {true, true, true, 13},  {false, true, true, 15}};
    // An empty instance has priority 0.
    EXPECT_EQ(MaterialInstance().GetPriority(), 0u);
    for (const Case& c : cases)
    {
        Material m = MaterialRecord(1);
        m.decal = c.decal;
        m.transparent = c.transparent;
        m.blended = c.blended;
        MaterialInstance instance;
        instance.AddMaterial(&m);
        EXPECT_EQ(instance.GetPriority(), c.priority);
    }
}

TEST_F(MaterialInstanceTest, ApplySendsTheCurrentRecordsColours)
{
    Material m = MaterialRecord(1);
    m.diffuse[3] = Fixed(0.5);
    m.ambient[1] = Fixed(0.25);
    MaterialInstance instance;
    instance.AddMaterial(&m);
    instance.Apply();
    GLfixed colour[4], ambient[4], shininess = 0;
    glGetFixedv(GL_CURRENT_COLOR, colour);
    glGetMaterialxv(GL_FRONT, GL_AMBIENT, ambient);
    glGetMaterialxv(GL_FRONT, GL_SHININESS, &shininess);
    // 0x8000 is 0.5 and 0x4000 is 0.25 in 16.16; the expected shininess of 8 (0x80000) comes from
    // Apply, since the record leaves it unset.
    EXPECT_NEAR(colour[3], 0x8000, 2);
    EXPECT_NEAR(ambient[1], 0x4000, 2);
    EXPECT_NEAR(shininess, 0x80000, 2);
}

TEST_F(MaterialInstanceTest, LightsSetOneGLLight)
{
    il::DirectionalLight light(1);
    // Light id 1 maps to GL_LIGHT1.
    EXPECT_EQ(light.m_uLightName, static_cast<il::u32>(GL_LIGHT1));
    EXPECT_EQ(light.GetId(), 1u);
    // 0x1999 is about 0.1 in 16.16.
    EXPECT_EQ(light.m_ambient[0].GetRaw(), 0x1999);
    light.m_direction[1] = Fixed(1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    light.Apply();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    GLfixed position[4];
    glGetLightxv(GL_LIGHT1, GL_POSITION, position);
    EXPECT_NEAR(position[1], 0x10000, 2);
    // A w of 0 is what makes GL treat the light as directional.
    EXPECT_EQ(position[3], 0);

    il::PointLight point(1);
    // A point light has w = 1, so its vector is a position, not a direction.
    EXPECT_EQ(point.m_position[3].GetRaw(), 0x10000);
    point.m_bEnabled = 0;
    point.m_position[0] = Fixed(5);
    point.Apply(); // only switches the light off
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    glGetLightxv(GL_LIGHT1, GL_POSITION, position);
    // The position is still the directional light's, because Apply on a disabled light sends no
    // new position.
    EXPECT_NEAR(position[1], 0x10000, 2);
}
} // namespace

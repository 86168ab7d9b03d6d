/*
 * Tests how Geometry reads "Wall" elements written by LevelWriter and turns solid shapes into
 * fixed bodies in the Wall pool. Read writes one element followed by a raw "99 next", so getting
 * 99 back afterwards shows the element was consumed whole and no further. Four-point shapes whose
 * first edge runs along x become rectangle hulls, while other solid shapes become polygon hulls
 * whose points are kept relative to their centroid. Line kinds and shapes with fewer than three
 * points build nothing but are still read through, and damaged element text makes Init fail and
 * leaves the stream failed.
 */
#include "framework/levels/Geometry.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PolyHull.h"
#include "engine/physics/RectangleHull.h"
#include "framework/levels/GeometryOwners.h"
#include "tests/framework/levels/LevelScene.h"
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using il::Fixed;
using il::Vector2;
using il::Vector3;
typedef std::vector<formats::LevelPoint> Shape;

class GeometryTest : public ::testing::Test
{
protected:
    // Read hands the WallAgent instance to Init, and it is deleted here so it does not outlast the
    // fixture.
    ~GeometryTest() override { ilfw::WallAgent::DeleteInstance(); }

    // Reads one "Wall" element of kind with those shapes into the geometry; the
    // id read after it.
    il::u32 Read(int kind, const std::vector<Shape>& shapes)
    {
        formats::LevelGeometry element;
        element.kind = kind;
        element.lineValue = 3;
        element.shapes = shapes;
        formats::LevelWriter writer;
        writer.Geometry("Wall", element);
        // The trailing number is what Read returns, once Init has read its element.
        writer.Raw("99 next");
        // Payload drops the leading element id, as a scene callback would.
        std::istringstream stream = leveltest::Payload(writer.Text());
        EXPECT_TRUE(geometry.Init(scene.physics, *wall, stream, ilfw::WallAgent::GetInstance()));
        il::u32 next = 0;
        // A reader that stopped short of the element's end or read past it would leave something
        // other than 99 here.
        stream >> next;
        return next;
    }

    leveltest::LevelScene scene;
    il::CollisionPool* wall = scene.pools.GetPool(il::HashLiteral("Wall"));
    ilfw::Geometry geometry{100, 100};
};

TEST_F(GeometryTest, SolidShapesBecomeFixedRectangleOrPolygonBodies)
{
    const struct
    {
        const char* name;
        Shape shape;
        bool rectangle;
        Vector2 centre;
        Fixed width, height;
    } cases[] = {
        {"box, first edge across",
         {{0, 0}, {10, 0}, {10, 5}, {0, 5}},
         true,
         Vector2(Fixed(5), Fixed(2.5)),
         Fixed(10),
         Fixed(5)},
        {"box listed from the far corner",
         {{10, 5}, {0, 5}, {0, 0}, {10, 0}},
         true,
         Vector2(Fixed(5), Fixed(2.5)),
         Fixed(10),
         Fixed(5)},
        {"box, first edge down",
         {{0, 0}, {0, 5}, {10, 5}, {10, 0}},
         false,
         Vector2(Fixed(5), Fixed(2.5)),
         Fixed(),
         Fixed()},
        {"triangle", {{0, 0}, {9, 0}, {0, 3}}, false, Vector2(Fixed(3), Fixed(1)), Fixed(), Fixed()},
    };
    for (const auto& c : cases)
    {
        // The centroid of the triangle (0,0), (9,0), (0,3) is (3, 1), and its first point is then
        // kept as (-3, -1).
        EXPECT_EQ(Read(0, {c.shape}), 99u) << c.name;
        ASSERT_EQ(geometry.GetHulls().size(), 1u) << c.name;
        il::AbstractHull* hull = geometry.GetHulls()[0];
        const il::Particle* particle = geometry.GetParticles()[0];
        EXPECT_EQ(hull->GetParticle(), particle) << c.name;
        EXPECT_EQ(hull->GetOwner(), ilfw::WallAgent::s_wallInstance) << c.name;
        EXPECT_EQ(particle->m_vPosition, Vector3(c.centre)) << c.name;
        EXPECT_TRUE(particle->m_bFixed) << c.name;
        EXPECT_EQ(wall->GetHullCount(), 1u) << c.name;
        if (c.rectangle)
        {
            const auto* box = static_cast<il::RectangleHull*>(hull);
            EXPECT_EQ(box->GetWidth(), c.width) << c.name;
            EXPECT_EQ(box->GetHeight(), c.height) << c.name;
            // Both rectangle cases expect the same mass of 127 on the particle.
            EXPECT_EQ(particle->m_fMass, Fixed(127)) << c.name;
        }
        else
        {
            // The polygon's points are kept around the centroid.
            const auto* polygon = static_cast<il::PolyHull*>(hull);
            ASSERT_EQ(polygon->GetPoints().size(), c.shape.size()) << c.name;
            EXPECT_EQ(polygon->GetPoints()[0], Vector2(Fixed(c.shape[0].x), Fixed(c.shape[0].y)) - c.centre) << c.name;
            EXPECT_FALSE(polygon->CollidesWithSameOwner()) << c.name;
        }
        // Unload removes the hull from the Wall pool, so every case starts with an empty pool.
        geometry.Unload();
        EXPECT_EQ(wall->GetHullCount(), 0u) << c.name;
    }
}

TEST_F(GeometryTest, LinesAndShortShapesMakeNothingButAreReadWhole)
{
    const std::vector<Shape> shapes = {{{0, 0}, {10, 0}, {10, 5}}, {{1, 1}, {2, 2}}, {}};
    // Kind 0 runs last, so the hulls left behind for the double Unload are those of kind 0.
    for (const int kind : {1, 2, 7, 0})
    {
        EXPECT_EQ(Read(kind, shapes), 99u) << kind;
        // Of kind 0 only the triangle makes a body.
        EXPECT_EQ(geometry.GetHulls().size(), kind == 0 ? 1u : 0u) << kind;
    }
    geometry.Unload();
    // A second Unload on already emptied geometry is accepted.
    geometry.Unload();
    EXPECT_TRUE(geometry.GetParticles().empty());

    formats::LevelGeometry element;
    element.shapes = shapes;
    formats::LevelWriter writer;
    writer.Geometry("Wall", element);
    std::istringstream stream = leveltest::Payload(writer.Text());
    // ClearStreamEntry reads past the element without building any hull.
    EXPECT_TRUE(geometry.ClearStreamEntry(stream));
    EXPECT_TRUE(geometry.GetHulls().empty());
}

TEST_F(GeometryTest, DamagedElementsStopTheReading)
{
    const std::string id = std::to_string(il::HashLiteral("Wall"));
    const char* cases[] = {
        " W 0 0 -1\n",              // negative shape count
        " W 0 0 1\n 900000 1 1\n",  // more points than the file holds
        " W 0 1 x 1\n",             // a word for the line value
        " W 0 0 2\n 3 0 0 9 0 0\n", // ends inside a shape
    };
    for (const char* text : cases)
    {
        // Each damaged text follows the Wall element's id, as Payload expects.
        std::istringstream stream = leveltest::Payload(id + text);
        EXPECT_FALSE(geometry.Init(scene.physics, *wall, stream, ilfw::WallAgent::GetInstance())) << text;
        // Init reports the failure and leaves the stream in its failed state.
        EXPECT_TRUE(stream.fail()) << text;
    }
}
} // namespace

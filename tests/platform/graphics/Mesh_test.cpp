/*
 * Checks what Mesh accepts, what it derives and what it gives up. Most tests start from the same
 * four-vertex quad, change one list through a setter, then read back both the mesh and the number
 * of logged errors. TakeErrors gives the errors since its previous call, so its place between
 * steps decides which step an error is charged to. Bad input is expected to be logged and ignored,
 * leaving the earlier data in place.
 */
#include "platform/graphics/Mesh.h"

#include "RenderTest.h"

namespace engine::testing {
namespace {

class MeshTest : public RenderTest
{
protected:
    // A unit quad in the z = 0 plane: two triangles.
    Mesh* Quad()
    {
        Mesh* mesh = Own(Mesh::Create("quad"));
        const Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        // Both triangles run clockwise seen from -z. The cross product (0, 1, 0) x (1, 1, 0) is
        // (0, 0, -1), so the quad faces -z; reversing the order would flip the normals tested
        // below.
        const int32_t triangles[] = {0, 1, 2, 2, 3, 0};
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

TEST_F(MeshTest, SetTriangles_InvalidIndices_LogAndKeepTheMesh)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> triangles;
        int submesh;
    };
    // The quad has vertices 0 to 3 and just sub-mesh 0, so index 4 and sub-mesh 1 are the first
    // values out of range.
    const Case cases[] = {
        {"not a multiple of 3", {0, 1}, 0},
        {"past the vertices", {0, 1, 4}, 0},
        {"negative", {0, -1, 2}, 0},
        {"no such sub-mesh", {0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh* mesh = Quad();
        mesh->SetTriangles(c.triangles, c.submesh);
        EXPECT_EQ(mesh->triangles(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
        EXPECT_EQ(TakeErrors(), 1u);
    }
}

TEST_F(MeshTest, PerVertexLists_MustMatchTheVertexCount)
{
    Mesh* mesh = Quad();
    const Vector3 three[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->SetNormals(three);
    EXPECT_TRUE(mesh->normals().empty());
    EXPECT_EQ(TakeErrors(), 1u);

    const Vector2 uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->SetUVs(uv);
    // The four UVs above were accepted without an error, so the single error counted below belongs
    // to this refused shrink.
    const Vector3 fewer[] = {{0, 0, 0}, {1, 1, 1}};
    mesh->SetVertices(fewer);
    EXPECT_EQ(mesh->vertexCount(), 4) << "triangles still use vertices 2 and 3";
    EXPECT_EQ(TakeErrors(), 1u);

    const Vector3 more[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 2, 2}};
    mesh->SetVertices(more);
    ASSERT_EQ(mesh->uv().size(), 5u) << "the other lists follow the new count";
    EXPECT_EQ(mesh->uv()[4], Vector2::zero());
    EXPECT_TRUE(mesh->normals().empty()) << "an empty list stays empty";
    EXPECT_EQ(TakeErrors(), 0u);
}

TEST_F(MeshTest, RecalculateNormals_WeightsFacesByArea)
{
    Mesh* quad = Quad();
    quad->RecalculateNormals();
    for (const Vector3& n : quad->normals()) {
        EXPECT_EQ(n, Vector3(0, 0, -1)) << "clockwise seen from -z faces -z";
    }

    // Vertex 0 is shared by a triangle of area 2 facing -z and one of area 0.5 facing +x.
    Mesh* bent = Own(Mesh::Create());
    const Vector3 vertices[] = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const int32_t triangles[] = {0, 1, 2, 0, 3, 4};
    bent->SetVertices(vertices);
    bent->SetTriangles(triangles);
    bent->RecalculateNormals();
    // Unweighted face normals would add up to the direction (1, 0, -1); weighting by area gives
    // 0.5 * (1, 0, 0) + 2 * (0, 0, -1).
    EXPECT_EQ(bent->normals()[0], Vector3(0.5f, 0.0f, -2.0f).normalized());
    EXPECT_EQ(bent->normals()[2], Vector3(0, 0, -1));
}

TEST_F(MeshTest, Bounds_FollowTrianglesAndRecalculation)
{
    Mesh* mesh = Quad();
    EXPECT_EQ(mesh->bounds().center(), Vector3(0.5f, 0.5f, 0.0f)) << "setting triangles recalculates";
    const Vector3 moved[] = {{-1, 0, 0}, {0, 3, 0}, {1, 1, 0}, {1, 0, 2}};
    mesh->SetVertices(moved);
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0)) << "vertices alone leave the bounds";
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds().min(), Vector3(-1, 0, 0));
    EXPECT_EQ(mesh->bounds().max(), Vector3(1, 3, 2));
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->bounds().size(), Vector3::zero());
}

TEST_F(MeshTest, UploadMeshData_NoLongerReadable_ListsReadEmpty)
{
    Mesh* mesh = Quad();
    // Cloned before the upload, while the original still has readable lists to copy.
    Mesh* copy = Own(Mesh::Instantiate(mesh));
    EXPECT_EQ(copy->name(), "quad(Clone)");
    mesh->UploadMeshData(true);
    EXPECT_FALSE(mesh->isReadable());
    EXPECT_TRUE(mesh->vertices().empty());
    // Asking for the vertices is the logged error; the vertex count stays known without the lists.
    EXPECT_EQ(TakeErrors(), 1u);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(copy->vertices().size(), 4u) << "the copy is its own";
}

} // namespace
} // namespace engine::testing

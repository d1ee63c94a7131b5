/*
 * Checks 3D drawing from the camera's arithmetic up to finished pixels. cardFile builds a small
 * binary glTF file in memory, with one piece of its JSON swapped on request, and the mesh and
 * scene tests load that. The camera test compares plain numbers, while the Scene3D fixture hooks a
 * view into the stage's drawing and looks at colours in the resulting picture. The expected pixels
 * follow from a view of 100 by 100 that sees 90 degrees, so one pixel covers 10 units at depth
 * 500.
 */
#include "device/IMotionSensor.h"
#include "engine/display/Quad.h"
#include "engine/gpu/BitmapCodec.h"
#include "engine/scene3d/View3D.h"
#include "support/ColorMatchers.h"
#include "support/TestStage.h"

#include <GLES3/gl3.h>
#include <glm/gtc/quaternion.hpp>

namespace qm {
namespace {

/// A card of 200 by 200 with a corner at the origin: red on the left of its front, green on the right.
constexpr std::string_view CARD = R"({"asset":{"version":"2.0"},
    "meshes":[{"name":"card","primitives":[
        {"attributes":{"POSITION":0,"NORMAL":1,"TEXCOORD_0":2},"indices":3,"material":0}]}],
    "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
    "textures":[{"source":0}],"images":[{"bufferView":2,"mimeType":"image/png"}],
    "accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3"},
                 {"bufferView":0,"byteOffset":12,"componentType":5126,"count":4,"type":"VEC3"},
                 {"bufferView":0,"byteOffset":24,"componentType":5126,"count":4,"type":"VEC2"},
                 {"bufferView":1,"componentType":5123,"count":6,"type":"SCALAR"}],
    "bufferViews":[{"buffer":0,"byteLength":128,"byteStride":32},{"buffer":0,"byteOffset":128,"byteLength":12},
                   {"buffer":0,"byteOffset":140,"byteLength":260}],
    "buffers":[{"byteLength":400}]})";

// Copies the values as they lie in memory, so the result is valid glTF only on a little-endian
// host. Callers name T, because it decides how many bytes each value takes.
template <class T>
void append(Bytes& bytes, std::initializer_list<T> values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.begin());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

Bytes cardFile(std::string_view original = "", std::string_view replacement = "") {
    std::string json(CARD);
    // Only the first match is replaced, and the empty defaults change nothing. If the text is not
    // in CARD, replace throws std::out_of_range, which is no std::runtime_error, so a mistyped
    // damage fails its test.
    json.replace(json.find(original), original.size(), replacement);
    // A chunk must end on a multiple of 4 bytes, and JSON may be padded with spaces: 101 bytes
    // become 104.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    Bytes buffer;
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
        // One corner takes 8 floats, or 32 bytes: position, normal and texture coordinate, at the
        // offsets 0, 12 and 24 that CARD declares. Texture coordinates run downwards, hence 1 - y.
        append<float>(buffer, {corner.x * 200, corner.y * 200, 0, 0, 0, 1, corner.x, 1 - corner.y});
    }
    // Both triangles run counter-clockwise when seen from the side the normals point to, which
    // makes that side the front.
    append<std::uint16_t>(buffer, {0, 1, 2, 1, 3, 2});
    Bitmap picture(16, 1, 0xFF0000);
    for (int x = 8; x < 16; ++x) {
        picture.setPixel(x, 0, 0x00FF00);
    }
    const Bytes png = BitmapCodec::encodePng(picture);
    buffer.insert(buffer.end(), png.begin(), png.end());
    // Vertices take 128 bytes and indices 12, which leaves 260 for the picture. Zeros fill what
    // the PNG does not use; a PNG above 260 bytes would be cut off.
    buffer.resize(400);

    const auto jsonSize = static_cast<std::uint32_t>(json.size());
    Bytes file = toBytes("glTF");
    // The total covers 12 bytes of file header, two chunk headers of 8 and both chunks, hence 28 +
    // jsonSize + 400.
    append<std::uint32_t>(file, {2, 28 + jsonSize + 400, jsonSize, 0x4E4F534A});
    file.insert(file.end(), json.begin(), json.end());
    append<std::uint32_t>(file, {400, 0x004E4942});
    file.insert(file.end(), buffer.begin(), buffer.end());
    return file;
}

/// A phone held upright, turned to the right, tilted up, and rolled clockwise as its holder sees it. In degrees.
glm::dmat4 holding(double yaw, double pitch, double roll = 0) {
    // The rightmost turn applies first: roll about the phone's own axis, then tilt, then yaw about
    // the world's vertical. The 90 stands the phone up, since without any turn it lies flat.
    const glm::dquat turn = glm::angleAxis(glm::radians(-yaw), glm::dvec3(0, 0, 1)) *
                            glm::angleAxis(glm::radians(90 + pitch), glm::dvec3(1, 0, 0)) *
                            glm::angleAxis(glm::radians(-roll), glm::dvec3(0, 0, 1));
    return Camera3D::transformFor({turn.x, turn.y, turn.z, turn.w});
}

TEST(Camera3D, WhatStandsInTheWorldStaysPutAsThePhoneTurns) {
    const struct {
        const char* story;
        glm::dmat4 phone;
        glm::dvec3 point;
        glm::dvec3 seen;
    } cases[] = {
        {"straight ahead", holding(0, 0), {0, 0, 10}, {0, 0, 10}},
        {"turning right moves it left", holding(45, 0), {0, 0, 10}, {-2, 0, 7.071}},
        {"turning right finds what is on the right", holding(90, 0), {10, 0, 0}, {0, 0, 10}},
        {"tilting up moves it down", holding(0, 45), {0, 0, 10}, {0, 1, 7.071}},
        {"tilting up after turning finds what is above", holding(-90, 45), {-10, 10, 0}, {0, 0, 14.142}},
        {"rolling clockwise moves what is above to the left", holding(0, 0, 90), {0, 5, 10}, {-1, 0, 10}},
        {"a phone lying flat sees the ground", Camera3D::transformFor({}), {0, -10, 5}, {0, -0.5, 10}},
        {"what is behind is mirrored", holding(180, 0), {1, 1, 10}, {0.2, 0.1, -10}},
    };
    Camera3D camera;
    // The angle is the vertical one: after turning 45 degrees the point lies 7.071 to the left at
    // depth 7.071, and the aspect ratio of 0.5 doubles the -1 to -2. Seen y grows downwards and z
    // is the depth.
    camera.setFieldOfView(90);
    camera.setAspectRatio(0.5);
    for (const auto& each : cases) {
        camera.setTransform(each.phone);
        const glm::dvec3 seen = camera.project(each.point);
        EXPECT_LT(glm::distance(seen, each.seen), 1e-3) << each.story;
        // Going back starts from the unrounded result, so it can be held to a far tighter limit
        // than the table, which is rounded to three decimals.
        EXPECT_LT(glm::distance(camera.unproject({seen.x, seen.y}, seen.z), each.point), 1e-9) << each.story;
    }
}

TEST(Mesh, ADamagedFileIsRefused) {
    EXPECT_EQ(Mesh(cardFile()).name(), "card");
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("POSITION":0)", R"("POSITION":9)"},
        {R"("NORMAL":1,)", ""},
        {R"("indices":3)", R"("indices":0)"},
        {R"("material":0)", R"("material":7)"},
        {R"("count":4)", R"("count":4000000000000)"},
        {R"("byteOffset":24)", R"("byteOffset":28)"},
        {R"("byteLength":260)", R"("byteLength":99999)"},
        {R"("byteLength":260)", R"("byteLength":40)"},
        {R"("bufferView":2,)", R"("uri":"/etc/passwd",)"},
        {R"({"bufferView":0,)", R"({"bufferView":55,)"},
        {R"("meshes")", R"("others")"},
    };
    for (const auto& [original, replacement] : damages) {
        EXPECT_THROW(Mesh(cardFile(original, replacement)), std::runtime_error) << replacement;
    }
    const Bytes whole = cardFile();
    // Steps of 13 cut the file within its header, its JSON and its binary chunk.
    for (std::size_t size = 0; size < whole.size(); size += 13) {
        EXPECT_THROW(Mesh(Bytes(whole.begin(), whole.begin() + size)), std::runtime_error) << size;
    }
}

struct Scene3D : testing::Test, TestStage {
    Scene3D() {
        view.setSize({100, 100});
        // Drawing the view before the layer puts the 3D scene behind everything on the stage.
        view.listen(layer.beforeDrawSignal, [this](Renderer& renderer) { view.draw(renderer); });
    }

    // OpenGL keeps errors until they are asked for, so one check at the end also catches those
    // from earlier calls.
    void TearDown() override {
        EXPECT_EQ(glGetError(), 0U);
        EXPECT_THAT(logged.errors, testing::IsEmpty());
    }

    View3D view;
};

TEST_F(Scene3D, AMeshIsDrawnWhereItIsProjectedUnmirroredAndBehindTheScreens) {
    MeshNode& card = view.addMesh(std::make_shared<Mesh>(cardFile()));
    card.position = {200, 100, 500};
    // At depth 500 the offsets of 200 and 100 become 20 and 10 pixels from the middle (50, 50); up
    // in the world is less y on the screen.
    EXPECT_LT(glm::distance(view.projectToPixels(card.position), {70, 40, 500}), 1e-9);
    stage.add<Quad>(100, 35, 0x0000FF);
    const Bitmap shown = picture();
    // The card is centred on its position and covers 60 to 80 across and 30 to 50 down, red left
    // of 70 and green right of it.
    EXPECT_THAT(shown.colorAt(65, 40), IsColorNear(0xF00000, 20));
    EXPECT_THAT(shown.colorAt(75, 49), IsColorNear(0x00F000, 20));
    EXPECT_EQ(shown.colorAt(81, 40), 0x000000U);
    // The quad covers the rows above 35, so it hides the part of the card that reaches up to 30.
    EXPECT_EQ(shown.colorAt(65, 32), 0x0000FFU);

    loseContext();
    // Mesh and texture must be built again from what is kept outside the graphics context.
    EXPECT_EQ(picture().pixels, shown.pixels);
    nativeStage.setColor(0x0000FF);
    card.alpha = 0.5;
    // Half of 0xF0 is 0x78, and half of the blue behind it is about 0x80.
    EXPECT_THAT(picture().colorAt(65, 40), IsColorNear(0x780080, 12));
    card.dispose();
    EXPECT_EQ(picture().colorAt(65, 40), 0x0000FFU);
}

TEST_F(Scene3D, AnOutlineInksTheFarSideOfAMeshAndLeavesItsFaceAlone) {
    MeshNode& card = view.addMesh(std::make_shared<Mesh>(cardFile()));
    card.position = {0, 0, 500};
    card.outline = {.width = 500, .color = 0x2040FF};
    card.rotationY = 180;
    // The card's far side is its face, which swelling moves twice as far away.
    const Bitmap fromBehind = picture();
    // At depth 1000 the swollen face is 10 pixels wide, from 45 to 55. The card itself would reach
    // from 40 to 60, so black at 43 shows that its back is not drawn.
    EXPECT_THAT(fromBehind.colorAt(47, 50), IsColor(0x2040FF));
    EXPECT_EQ(fromBehind.colorAt(43, 50), 0x000000U);

    card.rotationY = 0;
    EXPECT_THAT(picture().colorAt(43, 50), IsColorNear(0xF00000, 20));
}

TEST_F(Scene3D, TheSkyShowsTheFaceThatThePhonePointsAt) {
    const glm::dmat4 towardFace[] = {holding(90, 0),  holding(-90, 0), holding(0, 90),
                                     holding(0, -90), holding(0, 0),   holding(180, 0)};
    SkyBox::Faces faces;
    for (Color face = 0; face < faces.size(); ++face) {
        // The face's number becomes its shade of blue, from 0 to 200, and the one red pixel off
        // the centre would reveal a face that is mirrored or turned.
        Bitmap bitmap(4, 4, 40 * face);
        bitmap.setPixel(1, 1, 0xFF0000);
        faces[face] = BitmapCodec::encodePng(bitmap);
    }
    view.showSkyBox(faces);
    for (Color face = 0; face < faces.size(); ++face) {
        view.camera().setTransform(towardFace[face]);
        const Bitmap shown = picture();
        EXPECT_THAT(shown.colorAt(70, 70), IsColor(40 * face)) << face;
        // One face fills the view, so each of its 4 by 4 pixels covers 25. The red one spans 25 to
        // 50, with its middle near 37, and smoothing does not carry it as far as 70.
        EXPECT_THAT(shown.colorAt(37, 37), IsColorNear(0xFF0000, 4)) << face;
        // Every face after the first is thus also drawn from textures that had to be restored.
        loseContext();
    }
}

} // namespace
} // namespace qm

/*
 * Builds the six meshes of a cat from its CatLook and shares them among the models that show the
 * same cat. CatMeshes::Of looks for living meshes under the look's name and calls Make if there
 * are none. Make fills one builder for the head and one for the body, and keeps both open until
 * the accessory has been added; the eyes, arm, foot and tail have builders of their own. Spots on
 * the skin are stacked by coat number: marks 1, muzzle and cheeks 2, eyes 3, glints 4.
 */
#include "templates/cats/CatMeshes.h"

#include <map>

namespace qv {
namespace {

constexpr Color kCream = Color::Hex(0xfff8f0);
constexpr Color kDark = Color::Hex(0x2b1552);
constexpr Color kRose = Color::Hex(0xff8fb4);
constexpr Color kSecondPatch = Color::Hex(0x7b6680);

Color PawColor(const CatLook& look) { return look.coat == Coat::Pointed ? look.marks : kCream; }

void AddEars(MeshBuilder& head, const CatLook& look) {
    // On these coats both ends of the ear's gradient are the marks' colour, so the ear is plain;
    // on the others it runs from fur to marks.
    const bool marked = look.coat == Coat::Pointed || look.coat == Coat::Patched;
    head.Cone(0.19f, 0.34f, 0.035f)
        .Scaled(1, 1, 0.6f)
        .Turned(0, 0, -24)
        .At(0.28f, 0.64f, 0)
        .Gradient(marked ? look.marks : look.fur, look.marks)
        .Mirrored();
    // The inner ear is a smaller, flatter cone moved towards -z, the side that the cat faces.
    head.Cone(0.115f, 0.23f, 0.02f)
        .Scaled(1, 1, 0.4f)
        .Turned(9, 0, -24)
        .At(0.28f, 0.645f, -0.058f)
        .Colored(kRose)
        .Mirrored();
}

// Gives a function that paints one of the coat's marks on the head.
auto HeadMarker(MeshBuilder& head, const CatLook& look) {
    // This keeps references to the caller's head and look, so it may be used only while both
    // exist. The Solid it returns can still be changed, as the second patch does with its colour.
    return [&](Vec2 place, Vec2 halfSize, float tilt = 0) -> Solid& {
        return kCatHead.Spot(head, place, halfSize, 1, tilt).Colored(look.marks);
    };
}

void AddHeadMarks(MeshBuilder& head, const CatLook& look) {
    const auto mark = HeadMarker(head, look);
    switch (look.coat) {
        case Coat::Plain: break;
        case Coat::Tabby:
            mark({0, 42}, {3.4f, 19});
            mark({16, 42}, {3, 14}, -4).Mirrored();
            mark({74, 2}, {15, 3.2f}, 8).Mirrored();
            mark({76, -12}, {13, 3}, -4).Mirrored();
            break;
        case Coat::Patched:
            mark({42, 30}, {34, 36});
            mark({-62, 42}, {26, 28}).Colored(kSecondPatch);
            // Centred at -158 degrees with a half width of 30, this patch reaches past the middle
            // of the nape at 180, and AddNapeMarks adds nothing to this coat.
            mark({-158, 16}, {30, 26});
            break;
        case Coat::Pointed: mark({0, -10}, {40, 32}); break;
        case Coat::Tuxedo:
            mark({0, -34}, {48, 22});
            mark({0, -4}, {8, 32});
            break;
    }
}

// The player sees the back of the head for a whole song.
void AddNapeMarks(MeshBuilder& head, const CatLook& look) {
    const auto mark = HeadMarker(head, look);
    if (look.coat == Coat::Tabby) {
        mark({180, 42}, {5.5f, 32});
        mark({154, 36}, {4.6f, 22}, 6).Mirrored();
        mark({116, 10}, {20, 4.4f}, -8).Mirrored();
        mark({118, -8}, {17, 4}).Mirrored();
    } else if (look.coat != Coat::Patched) {
        // A heart.
        mark({168, 34}, {12, 21}, 38).Colored(look.coat == Coat::Plain ? kRose : look.marks).Mirrored();
    }
}

void AddFace(MeshBuilder& head) {
    kCatHead.Spot(head, {0, -27}, {21, 16}, 2).Colored(kCream).Glowing(0.3f);
    kCatHead.Spot(head, {43, -23}, {9, 6}, 2).Colored(kRose).Mirrored();
    head.detail = 10;
    head.Ellipsoid({0.04f, 0.028f, 0.025f}).At(kCatHead.At({0, -17}, 0.008f)).Colored(Color::Hex(0xff5c8f));
    head.detail = 6;
    // The muzzle is coat 2, which is 0.006 thick, so a lift of 0.008 keeps the middle of the line
    // just above it.
    const auto lip = [](Vec2 place) { return kCatHead.At(place, 0.008f); };
    head.Tube({lip({0, -21}), lip({2, -28}), lip({7, -30}), lip({11, -26})}, 0.009f).Colored(kDark).Mirrored();
    // The upper whisker (-0.05) starts at -11 degrees and ends 0.05 higher than its root; the
    // lower one (0.04) starts at -21.8 and ends 0.04 lower.
    for (const float droop : {-0.05f, 0.04f}) {
        const Vec3 root = kCatHead.At({52, -17 - droop * 120});
        head.Tube({root, root + Vec3(0.12f, 0.01f - droop * 0.4f, -0.05f), root + Vec3(0.25f, -droop, -0.06f)}, 0.009f,
                  0.005f)
            .Colored(kCream)
            .Mirrored();
    }
}

// Around the eyes' own height, so that a blink can squash them.
MeshPtr MakeEyes() {
    // Moves the head's skin down by the height of the eyes, about 0.274, so that they lie around y
    // = 0. Assemble puts the same height back as the joint, and the two must stay equal.
    const Skin skin{kCatHead.center - Vec3(0, kCatHead.At(kCatEye).y, 0), kCatHead.radii};
    MeshBuilder eyes;
    for (const float side : {-1.f, 1.f}) {
        // Each eye is made separately and not mirrored, because the glints are shifted the same
        // way in both.
        const Vec2 eye(kCatEye.x * side, kCatEye.y);
        skin.Spot(eyes, eye, {10, 14}, 3).Gradient(Color::Hex(0x5a2fae), Color::Hex(0x190a38));
        skin.Spot(eyes, eye + Vec2(-3, 5), {3.8f, 4.8f}, 4).Glowing(0.5f);
        skin.Spot(eyes, eye + Vec2(3.5f, -6), {1.8f, 2.2f}, 4).Glowing(0.5f);
    }
    return eyes.Build();
}

void AddTorso(MeshBuilder& body, const CatLook& look) {
    body.Ellipsoid(kCatBody.radii).At(kCatBody.center).Colored(look.fur);
    kCatBody.Spot(body, {0, -6}, {38, 42}).Colored(kCream);
    if (look.coat == Coat::Tabby) {
        for (const float height : {-14.f, 8.f, 30.f}) kCatBody.Spot(body, {180, height}, {46, 5}).Colored(look.marks);
    }
    if (look.coat == Coat::Patched) kCatBody.Spot(body, {140, 8}, {38, 32}).Colored(look.marks);
}

MeshPtr MakeArm(const CatLook& look) {
    MeshBuilder arm(12);
    // The shoulder is at the origin and the arm hangs below it, so turning the node swings the arm
    // from its joint.
    arm.Capsule(0.072f, 0.28f).At(0, -0.08f, 0).Colored(look.fur);
    arm.Sphere(0.082f).At(0, -0.17f, 0).Colored(PawColor(look));
    return arm.Build();
}

MeshPtr MakeFoot(const CatLook& look) {
    MeshBuilder foot(14);
    foot.Ellipsoid({0.105f, 0.12f, 0.11f}).At(0, -0.03f, 0).Colored(look.fur);
    foot.Ellipsoid({0.11f, 0.075f, 0.15f}).At(0, -0.125f, -0.04f).Colored(PawColor(look));
    return foot.Build();
}

MeshPtr MakeTail(const CatLook& look) {
    constexpr Vec3 kTip{0.36f, 0.44f, 0.2f};
    MeshBuilder tail(14);
    tail.Tube({{0, 0, 0}, {0.14f, 0, 0.16f}, {0.33f, 0.1f, 0.22f}, {0.4f, 0.28f, 0.22f}, kTip}, 0.055f, 0.075f)
        .Painted([&look](Vec3 at) {
            // Colours go by height: fur turns into marks from 0 to 0.12, half and half at 0.06,
            // and the tip takes the paws' colour from 0.3 to 0.35.
            const Color shaft = Lerp(look.fur, look.marks, glm::smoothstep(0.f, 0.12f, at.y));
            return Lerp(shaft, PawColor(look), glm::smoothstep(0.3f, 0.35f, at.y));
        });
    return tail.Build();
}

CatMeshes Make(const CatLook& look) {
    MeshBuilder head(32);
    head.Ellipsoid(kCatHead.radii).At(kCatHead.center).Colored(look.fur);
    head.detail = 16;
    AddEars(head, look);
    AddHeadMarks(head, look);
    AddNapeMarks(head, look);
    AddFace(head);

    MeshBuilder body(22);
    AddTorso(body, look);

    // AddFace leaves the head's detail at 6, too coarse for an accessory, so both builders get the
    // same value first.
    head.detail = body.detail = 18;
    AddAccessory(look.accessory, head, body);
    // The order must match the fields of CatMeshes, since four of the six come from calls that
    // look alike and share one type.
    return {body.Build(), head.Build(), MakeEyes(), MakeArm(look), MakeFoot(look), MakeTail(look)};
}

}  // namespace

std::shared_ptr<const CatMeshes> CatMeshes::Of(const CatLook& look) {
    // The map holds weak pointers, so it keeps no mesh alive by itself. Its keys only view the
    // names, whose characters must outlive the map.
    static std::map<std::string_view, std::weak_ptr<const CatMeshes>> made;
    auto meshes = made[look.name].lock();
    // A name that is new, or whose last user has gone, gets fresh meshes. The caller must hold on
    // to the result, or they are freed at once.
    if (!meshes) made[look.name] = meshes = std::make_shared<CatMeshes>(Make(look));
    return meshes;
}

}  // namespace qv

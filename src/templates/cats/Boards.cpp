/*
 * Registers a template for each skateboard and builds the board when its template is used.
 * BuildBoard joins a deck mesh, two faces, an animator with the poses and two particle systems,
 * then hands these parts to the TailModel and RoleHelmet components on the root. Meshes are
 * modelled with the deck lying flat and y upwards; a node between root and deck turns them on
 * their side. The material is shared by all boards, and the meshes are kept for the last look
 * asked for.
 */
#include "templates/cats/Boards.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Template.h"
#include "run/avatar/RoleHelmet.h"
#include "run/avatar/TailModel.h"
#include "templates/kit/Style.h"

namespace qv {
namespace {

using kit::kCyan;
using kit::kGold;
using kit::kGreen;
using kit::kInk;
using kit::kPink;

// Full length, thickness and width, so half the thickness, 0.035, is the height of the top.
constexpr Vec3 kDeck{1.1f, 0.07f, 0.42f};
constexpr float kDeckTop = kDeck.y / 2;

// Lays a flat shape on the deck; a higher coat covers a lower one.
Solid& OnDeck(Solid& shape, float x, float z, int coat = 1) {
    // The turn lays a shape drawn in x and y flat, with its y running along z. Each coat adds
    // 0.003, so coat 1 lies at 0.038 and coat 3 at 0.044; at equal heights the surfaces would
    // flicker through each other.
    return shape.Turned(90, 0, 0).At(x, kDeckTop + 0.003f * coat, z);
}

void Dots(MeshBuilder& deck) {
    for (const float x : {0.3f, 0.44f}) OnDeck(deck.Disc(0.04f), x, 0).Mirrored();
}

void Racer(MeshBuilder& deck) {
    for (const float z : {-0.13f, 0.13f}) OnDeck(deck.Quad({0.8f, 0.04f}), 0, z);
    OnDeck(deck.Polygon({{0, 0.08f}, {0.12f, 0}, {0, -0.08f}}), 0.36f, 0).Colored(kGold).Mirrored();
}

void Melon(MeshBuilder& deck) {
    // The flesh is 0.04 thick and its top is at 0.017 + 0.02 = 0.037, just above the deck at
    // 0.035. It is 0.045 short of the edge all round, which leaves a green rind.
    deck.RoundedSlab(kDeck - Vec3(0.09f, 0.03f, 0.09f), 0.16f, 0.01f).At(0, 0.017f, 0).Colored(Color::Hex(0xff5d73));
    for (const Vec2& seed : {Vec2(0.27f, 0.07f), Vec2(0.33f, -0.06f), Vec2(0.42f, 0.02f)}) {
        OnDeck(deck.Disc(0.018f).Scaled(1.7f, 1, 1), seed.x, seed.y, 2).Colored(kInk).Mirrored();
    }
}

void Fish(MeshBuilder& deck) {
    // The tail fin reaches from 0.47 to 0.73, past the deck's end at 0.55. It is not mirrored, so
    // the board has a fin at one end only.
    deck.Extrude({{0, 0}, {0.26f, 0.2f}, {0.2f, 0}, {0.26f, -0.2f}}, 0.05f, 0.015f)
        .Turned(90, 0, 0)
        .At(0.47f, 0.01f, 0)
        .Colored(Color::Hex(0xff7038));
    for (const float x : {-0.34f, 0.32f}) OnDeck(deck.Quad({0.08f, 0.36f}), x, 0);
}

void Stars(MeshBuilder& deck) { OnDeck(deck.Star(0.12f, 0.055f, 0.04f), 0.37f, 0).Glowing(0.6f).Mirrored(); }

void Rainbow(MeshBuilder& deck) {
    // Four stripes of 0.088 are centred on the deck when the first lies 1.5 widths out: -0.132,
    // -0.044, 0.044, 0.132.
    float z = -0.132f;
    for (const Color color : {kPink, kGold, kGreen, kCyan}) {
        OnDeck(deck.Quad({0.84f, 0.088f}), 0, z).Colored(color);
        z += 0.088f;
    }
}

void Cloud(MeshBuilder& deck) {
    for (const Vec3& puff : {Vec3(0.52f, 0.03f, 0), Vec3(0.42f, 0.01f, 0.13f), Vec3(0.42f, 0.01f, -0.13f)}) {
        deck.Ellipsoid({0.14f, 0.1f, 0.13f}).At(puff).Mirrored();
    }
}

void Piano(MeshBuilder& deck) {
    for (int key = -4; key <= 4; ++key) OnDeck(deck.Quad({0.085f, 0.32f}), key * 0.097f, 0);
    // Half steps put the black keys over the gaps between white ones. The middle has none, because
    // the face is drawn there.
    for (const float key : {-3.5f, -2.5f, 2.5f, 3.5f})
        OnDeck(deck.Quad({0.055f, 0.18f}), key * 0.097f, 0.07f, 2).Colored(kInk);
}

// The portraits in content/art/boards use the same colours.
struct BoardLook {
    const char* name;
    Color deck;
    Color wheels;
    // MakeBoard calls this without a check, so every look needs a function.
    void (*decorate)(MeshBuilder&);
};

constexpr BoardLook kBoardLooks[] = {
    {"1", kPink, Color::White(), Dots},
    {"2", kCyan, kGold, Racer},
    {"3", kGreen, Color::Hex(0xff5d73), Melon},
    {"4", Color::Hex(0xff9147), kCyan, Fish},
    {"5", Color::Hex(0xffcb3d), kit::kViolet, Stars},
    {"6", Color::Hex(0xfff4fb), kPink, Rainbow},
    {"7", Color::Hex(0xb4e4ff), Color::Hex(0xffb9d8), Cloud},
    {"8", kit::kViolet, Color::White(), Piano},
};

// The faces are separate from the board so that one can be shown at a time: the first has both
// eyes open, the second winks.
struct BoardMeshes {
    MeshPtr board;
    MeshPtr faces[2];
};

MeshPtr MakeBoard(const BoardLook& look) {
    MeshBuilder board(14);
    board.RoundedSlab(kDeck, 0.2f, 0.03f).Colored(look.deck);
    board.Ellipsoid({0.13f, 0.035f, 0.17f}).Turned(0, 0, 28).At(0.53f, 0.03f, 0).Colored(look.deck).Mirrored();
    board.detail = 10;
    board.Box({0.07f, 0.09f, 0.3f}).At(0.33f, -0.08f, 0).Colored(kit::kLilac).Mirrored();
    for (const float z : {-0.18f, 0.18f}) {
        // The turn points the axle along z. Two sides, each mirrored, make four wheels.
        board.Cylinder(0.08f, 0.08f, 0.025f).Turned(90, 0, 0).At(0.33f, -0.125f, z).Colored(look.wheels).Mirrored();
    }
    look.decorate(board);
    return board.Build();
}

// Turned round, because on the track the board's nose points at the camera.
MeshPtr MakeFace(bool winks) {
    MeshBuilder face(10);
    OnDeck(face.Disc(0.034f), -0.1f, -0.04f, 3).Colored(kInk);
    // The scale applies before the shape is laid down: a wink is 1.3 times as wide and about a
    // third as tall.
    OnDeck(face.Disc(0.034f).Scaled(winks ? Vec3(1.3f, 0.35f, 1) : Vec3(1)), 0.1f, -0.04f, 3).Colored(kInk);
    OnDeck(face.Arc(0.05f, 0.011f, 20, 160), 0, 0.01f, 3).Colored(kInk);
    return face.Build();
}

// A track has many partners and a tail several boards, all of one kind.
const BoardMeshes& MeshesOf(const BoardLook& look) {
    static const BoardLook* madeFor = nullptr;
    static BoardMeshes meshes;
    // Only the last look is kept, compared by address. Asking for looks 1, 1, 2, 1 builds on the
    // first, third and fourth call. The returned reference shows the new meshes after a call with
    // another look, so use it at once.
    if (std::exchange(madeFor, &look) != &look) meshes = {MakeBoard(look), {MakeFace(false), MakeFace(true)}};
    return meshes;
}

Node& AddSparkles(Node& parent, std::string name, Color color, int burst, float rate) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<ParticleSystem>().Configure({.burst = burst,
                                          .rate = rate,
                                          .loop = rate > 0,
                                          .radius = 0.4f,
                                          .lifetime = {0.35f, 0.7f},
                                          .speed = {1.5f, 4},
                                          .size = {0.2f, 0.42f},
                                          .spin = {-200, 200},
                                          .drag = 3,
                                          .palette = {color, Color::White()},
                                          .sprite = ParticleSprite::Star});
    // Starts inactive, so nothing is seen until the node is switched on.
    node.SetActive(false);
    return node;
}

Animator& AddPoses(Node& board) {
    auto& animator = board.Add<Animator>();
    const auto rock = [&](const char* name, float seconds, float degrees) {
        animator.AddState(name, seconds)
            .Roll(board, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}})
            .Looping();
    };
    const auto flip = [&](const char* name, Vec3 degrees) {
        // A full turn ends in the pose it began with.
        animator.AddState(name, 0.4f).Euler(board, {{0, {}}, {0.4f, degrees, Ease::OutCubic}});
    };
    animator.AddState("Stand01").Euler(board, {{0, {}}});
    animator.AddState("Shop_3D", 2.8f)
        .Euler(board, {{0, {0, -16, 2}}, {1.4f, {0, 16, -2}}, {2.8f, {0, -16, 2}}})
        .Looping();
    rock("Idle01_3D", 2, 3);
    rock("Move01_3D", 0.6f, 6);
    rock("CoiledEat_3D", 0.3f, 10);
    flip("Eat_3D", {360, 0, 0});
    flip("CoiledEatEnd_3D", {0, 360, 0});
    flip("Transition_Start", {0, 0, 360});
    flip("Transition_End", {0, 0, -360});
    return animator;
}

void BuildBoard(Node& root, const BoardLook& look) {
    static const MaterialPtr material = Material::Toon();
    const BoardMeshes& meshes = MeshesOf(look);
    root.name = "Board";

    auto& model = root.Add<TailModel>();
    model.scale = 1.3f;
    // The animator turns the deck below this node, so its poses do not overwrite the turn that
    // stands the board on its side.
    model.goModel = root.AddChild("Model").SetLocalEuler({90, 0, 0});
    Node& board = AddMesh(*model.goModel, "Deck", meshes.board, material).node();
    for (const MeshPtr& face : meshes.faces)
        model.allExpression.push_back(AddMesh(board, "Face", face, material).node());
    ShowOnly(model.allExpression, 0);
    // Both effects hang on the root and not on the deck, so the flips do not spin them.
    model.goPartnerPerfectEffect.push_back(AddSparkles(root, "Collected", look.deck, 16, 0));

    auto& helmet = root.Add<RoleHelmet>();
    helmet.helmetAnimator = AddPoses(board);
    helmet.roleEffect = AddSparkles(root, "Effect", look.wheels, 0, 8);
    // A child of the deck, so that a rider tilts and flips with it.
    helmet.goRoleParent = board.AddChild("Rider").SetLocalPosition({0, kDeckTop, 0}).SetLocalScale(0.8f);
}

}  // namespace

void RegisterBoards() {
    for (const BoardLook& look : kBoardLooks) {
        // The builder keeps a reference to the look and runs later; this is sound because the
        // table lives as long as the program.
        Templates::Register(std::string("Boards/") + look.name, [&look](Node& root) { BuildBoard(root, look); });
    }
}

}  // namespace qv

/*
 * Gives track elements plain coloured blocks as models and records most of them in the element's
 * own lists. The blocks share one mesh and one material, so only tint and scale tell them apart.
 * Partners and portals get no model here.
 */
#include "templates/track/ElementLooks.h"

#include "platform/contacts/Collider.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "run/elements/Finish.h"
#include "run/elements/FollowMid.h"
#include "run/elements/HoldPointItem.h"
#include "run/elements/Jump.h"
#include "run/elements/Pickable.h"
#include "templates/kit/Style.h"

namespace qv {
namespace {

Node& AddBlock(Node& parent, Color color, Vec3 size, float height) {
    static const MeshPtr mesh = [] {
        MeshBuilder block(8);
        block.RoundedBox(Vec3(1), 0.1f);
        return block.Build();
    }();
    static const MaterialPtr material = Material::Toon();
    MeshRenderer& block = AddMesh(parent, "Block", mesh, material, {0, height, 0});
    block.tint = color;
    return block.node().SetLocalScale(size);
}

// Adds two models of the same footprint, cyan first and then gold. The element must already have
// its BoxCollider, which is read without a check. A block 0.3 thick is set 0.15 down, which brings
// its top level with the element's origin.
void AddSlabs(BaseElement& element) {
    const Vec3 size = element.node().Get<BoxCollider>()->Size();
    for (const Color color : {kit::kCyan, kit::kGold}) {
        element.goModel.push_back(AddBlock(element.node(), color, {size.x, 0.3f, size.z}, -0.15f));
    }
}

Node& AddBead(BaseElement& element) { return AddBlock(element.node(), kit::kGold, Vec3(0.4f), 0.3f); }

}  // namespace

void DressPad(Jump& pad, PadKind, int) { AddSlabs(pad); }
void DressFloor(Tile& floor, int) { AddSlabs(floor); }
// This block has a fixed size and is not entered in `goModel`.
void DressHold(Tile& hold, int) { AddBlock(hold.node(), kit::kPink, {1.7f, 0.3f, 1}, -0.15f); }
void Dress(HoldPointItem& point, int) { point.goPoints = {AddBead(point)}; }
void Dress(Follow& tile, int) { AddSlabs(tile); }
void Dress(FollowMid& bead, int) { bead.goSphere = {AddBead(bead)}; }
void Dress(Pickable& coin, int) { coin.goModel = {AddBead(coin), AddBead(coin)}; }
void Dress(Partner&, int) {}
void Dress(Portal&, int) {}
void Dress(Finish& finish, int) { AddSlabs(finish); }

}  // namespace qv

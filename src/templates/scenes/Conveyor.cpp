/*
 * Wraps each carried piece by modulo into the stretch from near to far: between 0 and 190, a place
 * of -5 becomes 185.
 */
#include "templates/scenes/Conveyor.h"

namespace qv {

void Conveyor::OnBeforeDraw(Camera& /*camera*/) {
    const float travelled = node().Position().z * pace;
    for (const Piece& piece : pieces_) {
        Vec3 place = piece.home;
        place[axis] = near + glm::mod(place[axis] - travelled - near, far - near);
        piece.node->SetLocalPosition(place);
        if (growOver > 0) piece.node->SetLocalScale(piece.scale * glm::smoothstep(0.f, growOver, far - place[axis]));
    }
}

}  // namespace qv

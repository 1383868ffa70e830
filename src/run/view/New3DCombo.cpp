/*
 * Plays the animation named after each judgement, while SetCombo only rewrites the count, so that
 * a combo of 12 reads "X12".
 */
#include "run/view/New3DCombo.h"

#include <fmt/format.h>

#include "platform/graphics/WorldText.h"
#include "platform/motion/Animator.h"

namespace qv {

void New3DCombo::SetPerfectCombo() { animator->Play("Perfect"); }

void New3DCombo::SetGreatCombo() { animator->Play("Great"); }

void New3DCombo::SetMissCombo() { animator->Play("Miss"); }

void New3DCombo::SetNormalCombo() { animator->Play("Normal"); }

void New3DCombo::SetCombo(int combo) { perfectCombo->text = fmt::format("X{}", combo); }

}  // namespace qv

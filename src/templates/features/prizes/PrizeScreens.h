// The games of chance, and the page that presents a prize.
#pragma once

namespace qv {

class Node;

void BuildGoLuckyDraw(Node& root);
void BuildDailyRewardUIPanel(Node& root);
// The prize page without a button: it leaves by itself, or at a tap.
void BuildCelebration(Node& root);

}  // namespace qv

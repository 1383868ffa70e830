// The games of chance.
#pragma once

namespace qv {

class Node;

void BuildGoLuckyDraw(Node& root);
void BuildDailyRewardUIPanel(Node& root);

}  // namespace qv

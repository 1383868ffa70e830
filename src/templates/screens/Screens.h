// The screens around the run, and the root that holds them.
#pragma once

namespace qv {

class Node;

void BuildInternalUIRoot(Node& root);

void BuildInternalUIController(Node& root);
void BuildProgressScoreUIPanel(Node& root);
void BuildInternalStartPlayUIPanel(Node& root);
void BuildSettlementUIPanel(Node& root);
void BuildDeathUIPanel(Node& root);
void BuildStopUIPanel(Node& root);
void BuildTokensUIPanel(Node& root);
void BuildGoldUIPanel(Node& root);
void BuildNewMusicListUIPanel(Node& root);
void BuildSetUIPanel(Node& root);
void BuildRateUsUIPanel(Node& root);
void BuildAudioUIPanel(Node& root);

}  // namespace qv

#pragma once

namespace qv {

class CatHouseBuildingUIPanel;
class Node;

void BuildCatHouseBuildingUIPanel(Node& root);
void BuildBuildLoading(Node& root);

// The parts of the house's screen. The sheets come after its notices, which their cards share.
void AddFloors(CatHouseBuildingUIPanel& house, Node& ground);
void AddFurnitureSheet(CatHouseBuildingUIPanel& house);
void AddRoleSheet(CatHouseBuildingUIPanel& house);

}  // namespace qv

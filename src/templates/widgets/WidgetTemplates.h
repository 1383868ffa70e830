#pragma once

namespace qv {

class Image;
class Node;

void BuildLoadUI(Node& root);
void BuildGuideMask(Node& root);
void BuildRectGuidance(Node& root);
void BuildComboUIPanel(Node& root);

// A page with an empty list. An item's root has a Button, and the children "cover", "title" and "hint".
void BuildUIListView(Node& root);
// Three pages on how to play.
void BuildUIViewPager(Node& root);

// Sweeps a band of light across the image every few seconds.
Image& AddShine(Image& image);

}  // namespace qv

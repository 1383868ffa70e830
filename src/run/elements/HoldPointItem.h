#pragma once

#include "run/elements/BaseElement.h"

namespace qv {

class Tile;

// A point along a hold bar. It scores as the landing on the bar did.
class HoldPointItem : public BaseElement {
public:
    std::vector<Ref<Node>> goPoints;  // Hidden once it is collected.

    void Init(Tile& bar);

    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

private:
    Ref<Tile> hold;
};

}  // namespace qv

#pragma once

#include "platform/scene/Component.h"
#include "shell/records/Rewards.h"

namespace qv {

class Animator;
class Image;
class Label;

// One square of a dice board, with its prize or the mark that it was collected.
class PlayDiceItem : public Component {
public:
    Ref<Image> goldHead, roleHead;
    Ref<Label> goldText;
    Ref<Node> goFree;  // A free roll. A square need not have one.
    Ref<Node> goNormal, goGet;
    Ref<Animator> getAnimator;
    PlayDiceDatas playDiceDatas;

    void Show(const PlayDiceDatas& monopolyDatas);
    // The prize is collected: with a flourish, and without.
    void GoldAnimator();
    void GetInit();

private:
    void HidePrize();
};

// The board's last square.
class EndPlayDiceItem : public Component {
public:
    Ref<Node> goHead;
};

}  // namespace qv

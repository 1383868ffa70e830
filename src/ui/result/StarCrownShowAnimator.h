#pragma once

#include "platform/scene/Component.h"

namespace qv {

class Animator;
class AudioSource;
class Image;

// One star, crown or trophy: a dim socket, and the lit icon that is revealed in it. Each reveal plays once and must
// then be armed again.
class StarCrownShowAnimator : public Component {
public:
    Ref<Animator> animator;  // On a node that stays hidden until the reveal.
    Ref<Image> goSatr;       // The lit icon at rest.
    Ref<AudioSource> audioSource;

    // On the result screen: arms the reveal; plays it.
    void SettlementEnd();
    void SettlementStart();

    // On a score line: dims the icon and arms the two below; brightens it; plays its flourish.
    void DataReduction();
    void Init();
    void PlayAnimator();

    // On the home screen: pops in after so many seconds; rests lit; rests dark.
    void Init(float time);
    void HomeStarLoop();
    void Normal();

    void OnFrame() override;

private:
    void Reveal(const char* state);
    void Rest(bool lit);
    void SetSocketAlpha(float alpha);

    bool isSettlement = true;
    bool isStart = true;
    bool isAnimator = true;
    bool isPlayAnimator = false;
    float playAnimatorTime = 0;
    float playAniValue = 0;
};

}  // namespace qv

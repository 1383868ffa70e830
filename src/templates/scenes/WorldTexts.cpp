/*
 * Builds the texts that hang in the world in front of the camera: the song's name and difficulty,
 * the countdown bubble, and the judgements with their combo count. They share one sheet, a child
 * of the camera, scaled so that positions below it are in canvas units. The components New3DUi and
 * New3DCombo receive the parts, and the ThemeController receives those two. Judgement words start
 * hidden and are shown by the states of one animator.
 */
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "platform/motion/Animator.h"
#include "run/view/New3DCombo.h"
#include "run/view/New3DUi.h"
#include "run/view/ThemeController.h"
#include "shell/language/LanguageController.h"
#include "templates/kit/Style.h"
#include "templates/scenes/Scenery.h"
#include "templates/scenes/Views.h"
#include "templates/screens/SongTitle.h"
#include "texts/judgements.h"

namespace qv {
namespace {

constexpr float kCanvasHalfHeight = 960;

// Depth testing is off, so scenery nearer than the sheet cannot cover the text.
WorldText& AddText(Node& parent, std::string name, float y, float size, Color color = Color::White()) {
    auto& text = parent.AddChild(std::move(name)).SetLocalPosition({0, y, 0}).Add<WorldText>();
    text.size = size;
    text.color = color;
    text.maxWidth = 900;
    text.outline = 0.15f;
    text.material->depthTest = false;
    return text;
}

// The three words share one place, so each starts switched off and appears only through its own
// animator state.
Node& AddJudgement(Node& parent, const char* name, int textId, float size, Color color) {
    Node& word = AddText(parent, name, 0, size, color).node();
    word.Add<LanguageController>(textId);
    word.SetActive(false);
    return word;
}

// The word springs in, stays a moment, and floats off.
AnimatorState& AddPop(Animator& animator, const char* state, Node& word, float from) {
    Node& all = animator.node();
    return animator.AddState(state, 1.3f)
        .Shown(word)
        .Scale(word, {{0, from}, {0.2f, 1, Ease::OutBack}})
        .Offset(all, {{1, Vec3(0)}, {1.3f, {0, 30, 0}}})
        .Opacity(all, {{1, 1}, {1.3f, 0}})
        .Then("Normal");
}

New3DCombo& AddCombo(Node& sheet) {
    Node& root = sheet.AddChild("New3DCombo").SetLocalPosition({0, 615, 0});
    auto& combo = root.Add<New3DCombo>();
    Node& perfect = AddJudgement(root, "Perfect", Text::LandedPerfect, 96, Color::Hex(0xffe98a));
    Node& great = AddJudgement(root, "Great", Text::LandedGreat, 78, Color::Hex(0xa8ecff));
    Node& miss = AddJudgement(root, "Miss", Text::LandedMiss, 78, Color::Hex(0xff8aa4));
    combo.perfectCombo = AddText(root, "perfectCombo", -92, 68);
    Node& count = combo.perfectCombo->node();
    count.SetActive(false);

    Animator& animator = *(combo.animator = root.Add<Animator>());
    animator.AddState("Normal");
    // Only this state shows the count, which pops in from 0.7 beside the word.
    AddPop(animator, "Perfect", perfect, 1.35f).Shown(count).Scale(count, {{0, 0.7f}, {0.22f, 1, Ease::OutBack}});
    AddPop(animator, "Great", great, 0.7f);
    AddPop(animator, "Miss", miss, 1.2f).Roll(miss, {{0, 0}, {0.07f, 9}, {0.17f, -8}, {0.27f, 4}, {0.36f, 0}});
    return combo;
}

// In a bubble like the cat's, under the hearts and clear of the landings.
WorldText& AddInvincibleTime(Node& sheet) {
    WorldText& seconds = AddText(sheet, "invincibleTime", 0, 84);
    MeshBuilder bubble(32);
    bubble.Disc(58).Colored(kit::kCyan.WithAlpha(0.75f));
    bubble.Ring(58, 64).Colored(Color::Hex(0xc9f6ff));
    const MaterialPtr material = Material::Unlit(Color::White(), Blend::Alpha);
    material->depthTest = false;
    // Neither the text nor the bubble tests depth, so the order alone decides which is on top: one
    // less keeps the bubble behind the digits.
    material->order = seconds.material->order - 1;
    AddMesh(seconds.node().SetLocalPosition({-440, 560, 0}), "Bubble", bubble.Build(), material);
    return seconds;
}

}  // namespace

void AddWorldTexts(ThemeController& themes, Node& camera) {
    // At this distance the 3D view is as high as the 2D one, so the sheet measures in canvas units in both.
    const float distance = Views::kFlatHalfHeight / std::tan(glm::radians(Views::kFieldOfView / 2));
    Node& sheet = camera.AddChild("Texts").SetLocalPosition({0, 0, distance});
    // One canvas unit becomes 6.4 / 960, or about 0.0067 world units.
    sheet.SetLocalScale(Views::kFlatHalfHeight / kCanvasHalfHeight);

    auto& texts = *(themes.new3DUi = sheet.Add<New3DUi>());
    // Place, size and width come from SongTitle, which the home screen's title uses as well, so
    // the two line up.
    texts.musicName = AddText(sheet, "musicName", SongTitle::kHeight - 9, SongTitle::kSize);
    texts.musicName->outlineColor = kit::kPink;
    texts.musicName->maxWidth = SongTitle::kWidth;
    texts.musicDifficulty = AddText(sheet, "musicDifficulty", SongTitle::kHeight + 84, 42);
    texts.invincibleTime = AddInvincibleTime(sheet);
    // Comes after the three texts are assigned, so that Init finds them in place.
    texts.Init();
    themes.new3DCombo = {AddCombo(sheet)};
}

}  // namespace qv

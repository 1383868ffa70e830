/*
 * Builds the visualiser that turns a song's spectrum into a picture, and the widgets that show it.
 * A camera draws a row of bars into one shared render texture, and the spectrum images, the
 * preview button and the preview player all refer to that texture. Whichever is built first
 * creates it, so they can be made in any order.
 */
#include "templates/songs/SongPieces.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/mesh/MeshBuilder.h"
#include "templates/cats/ModelView.h"
#include "templates/kit/Kit.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"
#include "ui/spectrum/SoundWaveUI.h"

namespace qv {
namespace {

// The radius of the corners that covers are drawn with, as a share of their size.
constexpr float kCoverRounding = 0.18f;

// Visualisers come and go while screens keep their images, so all share one picture.
RenderTexturePtr SpectrumPicture() {
    // The weak pointer finds the picture while someone still holds it, and a new one is made after
    // the last holder lets go. The new texture goes into `picture` first, because a weak pointer
    // alone would let it die at once.
    constexpr int kPixels = 128;
    static std::weak_ptr<RenderTexture> shared;
    RenderTexturePtr picture = shared.lock();
    if (!picture) shared = picture = RenderTexture::Make(kPixels, kPixels);
    return picture;
}

}  // namespace

void BuildSoundWaveUI(Node& root) {
    constexpr int kBars = 7;
    constexpr float kPitch = 0.92f;
    root.name = "SoundWaveUI";
    root.layer = kModelViewLayer;
    auto& wave = root.Add<SoundWaveUI>();
    wave.uIType = SoundWaveUI::UIType::NewExternalUI;
    // Brings the row's bins down to where melodies are.
    wave.spectrumZoom = 16;

    // A true pill at a middling height.
    MeshBuilder pill(12);
    // Shrinks the pill to a third in x and y, so its ends are truly round again when a bar is
    // scaled to 3 both ways. At other heights they look flatter or longer.
    pill.Capsule(0.3f, 3).Scaled(1 / 3.f, 1 / 3.f, 1);
    const MeshPtr mesh = pill.Build();
    const MaterialPtr white = Material::Unlit();
    // The whole-number division puts the middle bar at 0, which needs an odd count. Seven bars
    // stand from -2.76 to 2.76.
    for (int i = 0; i < kBars; ++i) {
        wave.newSoundWaveItem.push_back(AddMesh(root, "bar", mesh, white, {(i - kBars / 2) * kPitch, 0, 0}).node());
    }

    auto& camera = root.AddChild("Camera").SetLocalPosition({0, 0, -2}).Add<Camera>();
    camera.orthographic = true;
    // Half the row's width: 7 * 0.92 / 2 = 3.22, which leaves half a pitch beyond the centre of
    // each outer bar in the square picture.
    camera.orthographicSize = kBars * kPitch / 2;
    camera.farPlane = 4;
    camera.layerMask = 1u << kModelViewLayer;
    camera.target = SpectrumPicture();
}

namespace kit {

// The frame's corner radius grows by the edge, so both curves share a centre and the white edge
// keeps its width. For size 200 the edge is 6, the frame 212 and its radius 42. The returned image
// is the inner picture; to move the whole cover, move its parent.
Image& Cover(Node& parent, std::string name, Vec2 at, float size) {
    const float edge = size * 0.03f;
    Node& frame =
        Panel(parent, name + "Frame", Color::White(), at, Vec2(size + 2 * edge), size * kCoverRounding + edge).node();
    return Picture(frame, std::move(name), "Art/songs/cover.png", {}, Vec2(size));
}

Image& Spectrum(Node& parent, std::string name, Vec2 at, float size) {
    Image& image = Picture(parent, std::move(name), "", at, Vec2(size));
    image.sprite = Sprite(SpectrumPicture());
    return image;
}

// The root disc shows as a white rim round the smaller face. For size 100 the hotspot is 130
// across and the spectrum 64.
PreviewControls& PreviewButton(Node& parent, Vec2 at, float size) {
    Node& root = Disc(parent, "previewControls", Color::White(), at, size).node();
    Disc(root, "face", Color::White(), {}, size * 0.88f).gradient = {kCyan, Color::Hex(0x1580d8)};
    auto& controls = root.Add<PreviewControls>();
    controls.playButton = Hotspot(root, "playButton", {}, Vec2(size + 30));
    Icon(controls.playButton->node(), "icon", "play", {size * 0.03f, 0}, size * 0.48f);
    controls.PlayMusicRawImage = Spectrum(root, "PlayMusicRawImage", {}, size * 0.64f);
    controls.goDowload = Spin(Icon(root, "goDowload", "restart", {}, size * 0.56f).node(), 0.9f);
    return controls;
}

SongPreview& Preview(Node& root) {
    auto& preview = root.Add<SongPreview>();
    preview.mainAudioSource = root.Add<AudioSource>();
    preview.texture2D = Sprite(SpectrumPicture());
    return preview;
}

}  // namespace kit
}  // namespace qv

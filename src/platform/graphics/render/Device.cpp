#include "platform/graphics/render/Device.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "platform/core/Immortal.h"
#include "platform/graphics/Bloom.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/graphics/render/Painter.h"

namespace qv {

namespace {

// A software renderer fills pixels on other threads, but only once it is told to begin.
constexpr std::size_t kIndicesBetweenFlushes = 18000;

std::optional<Device>& Slot() { return Immortal<std::optional<Device>>(); }

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// Compiling shaders, and the level before this one, leave holes in the heap that stay resident unless given back.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Device* Device::Get() { return Slot() ? &*Slot() : nullptr; }

void Device::Open() {
    gl::SetHasContext(true);
    Slot().emplace();
}

void Device::Close() {
    Slot().reset();
    gl::SetHasContext(false);
}

// Multisampling is next to free on a graphics chip. In software it costs three times as much as the edge filter.
Device::Device() : software_(IsSoftware()), windowBuffer_(!software_) {}

void Device::Paint(Camera& camera, SceneBuffer& buffer, RenderTexture& target) const {
    // The list comes first, since making it may draw a mirror.
    const DrawList list(camera);
    buffer.Begin(target);
    Painter painter(camera, list);
    painter.Clear();
    std::size_t waiting = 0;
    for (const DrawItem& item : list.items()) {
        painter.Draw(item);
        waiting += item.mesh->indices.size();
        if (software_ && waiting > kIndicesBetweenFlushes) {
            glFlush();
            waiting = 0;
        }
    }
    buffer.End(target);
}

RenderTexture& Device::Scene(const Screen::View& area) {
    if (!scene_ || scene_->width() != area.width || scene_->height() != area.height) {
        scene_ = RenderTexture::Make(area.width, area.height);
    }
    return *scene_;
}

void Device::DrawToTarget(Camera& camera) { Paint(camera, targetBuffer_, *camera.target); }

void Device::DrawToWindow(Camera& camera, unsigned window, const Screen::View& area) {
    Paint(camera, windowBuffer_, Scene(area));
    const Bloom* bloom = Bloom::Current();
    compositor_.Present(*scene_, bloom ? bloom->intensity : 0, software_, window, area);
}

void Device::WarmUp(unsigned window, const Screen::View& area) {
    Texture::UploadAll();
    Mesh::UploadAll();
    Camera* camera = Camera::Main();
    if (!camera) return;
    const DrawList list(*camera);
    windowBuffer_.Begin(Scene(area));
    Painter(*camera, list).Rehearse();
    DrawToWindow(*camera, window, area);
    ReturnFreedMemory();
}

}  // namespace qv

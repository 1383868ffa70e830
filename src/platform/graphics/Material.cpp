/*
 * Builds materials from presets, keeps their named properties and hands these to a shader program.
 * The presets come down to Make, and the constructor gives each material its defaults and enters
 * it in the census that All reads. Setters go through FindOrAdd, getters and Apply through Find,
 * so a name has a single entry, which can hold both a value and a texture. Apply marks the
 * uniforms it has set, and by that mark the next material on the same program knows what to wipe.
 */
#include "platform/graphics/Material.h"

#include <algorithm>

#include "platform/graphics/Census.h"
#include "platform/graphics/gl/Program.h"

namespace qv {

namespace {

// Lower orders draw first, so a sky comes after the opaque surfaces at the default order of 0, and
// an overlay after the blended ones.
constexpr int kSkyOrder = 1000;
constexpr int kOverlayOrder = 2000;

MaterialPtr Lit(std::string shader, const Color& color) {
    MaterialPtr material = Material::Make(std::move(shader));
    material->vertexShader = "toon";
    material->SetColor("Color", color).SetFloat("Rim", 0.5f).SetFloat("Gloss", 0.15f).SetFloat("Fog", 1);
    return material;
}

MaterialPtr FillingView(std::string shader, Blend blend, int order) {
    MaterialPtr material = Material::Make(std::move(shader), blend);
    material->vertexShader = "view";
    material->fillsView = material->doubleSided = true;
    material->order = order;
    return material;
}

}  // namespace

MaterialPtr Material::Toon(const Color& color) { return Lit("toon", color); }

// "_Lerp" is not set here, so it reads as zero until the caller sets it.
MaterialPtr Material::ToonFill(float bottom, float top, const Color& color) {
    MaterialPtr material = Lit("toonFill", color);
    material->SetFloat("Bottom", bottom).SetFloat("Top", top).SetColor("EmptyColor", {0.36f, 0.27f, 0.6f, 1});
    return material;
}

MaterialPtr Material::Unlit(const Color& color, Blend blend, TexturePtr texture) {
    MaterialPtr material = Make("unlit", blend);
    material->SetColor("Color", color).SetFloat("Fog", 1);
    if (texture) material->SetTexture("Texture", std::move(texture));
    return material;
}

MaterialPtr Material::Glow(const Color& color, TexturePtr texture) {
    MaterialPtr material = Unlit(color, Blend::Additive, std::move(texture));
    material->glow = 1;
    return material;
}

MaterialPtr Material::Sky(const Color& zenith, const Color& middle, const Color& horizon, const Color& ground) {
    MaterialPtr material = Sky("gradientSky");
    material->SetColor("Zenith", zenith).SetColor("Middle", middle).SetColor("Horizon", horizon);
    material->SetColor("Ground", ground);
    return material;
}

MaterialPtr Material::Sky(std::string shader) { return FillingView(std::move(shader), Blend::Opaque, kSkyOrder); }

MaterialPtr Material::Overlay(std::string shader) {
    MaterialPtr material = FillingView(std::move(shader), Blend::Alpha, kOverlayOrder);
    // Without the depth test, nothing that stands nearer can hide the overlay.
    material->depthTest = false;
    return material;
}

MaterialPtr Material::Make(std::string shader, Blend blend) {
    auto material = std::make_shared<Material>(std::move(shader));
    material->blend = blend;
    return material;
}

// The pointers own nothing and come in no fixed order; each is good only while its material lives.
std::vector<Material*> Material::All() { return {Census<Material>().begin(), Census<Material>().end()}; }

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
    // A property that was never set reads as zero, which would leave a plain material black and
    // transparent, so these two start at one.
    SetColor("Color", {1, 1, 1, 1}).SetFloat("Alpha", 1);
    Census<Material>().insert(this);
}

Material::~Material() { Census<Material>().erase(this); }

MaterialPtr Material::Copy() const {
    // Make enters the new object in the census under its own address; the assignment below then
    // overwrites all its fields, the blend and the constructor's defaults included.
    MaterialPtr copy = Make(shader);
    *copy = *this;
    return copy;
}

Material& Material::SetVector(std::string_view name, const Vec4& value) {
    FindOrAdd(name).value = value;
    return *this;
}

Material& Material::SetTexture(std::string_view name, TexturePtr texture) {
    if (texture) texture->PrepareFor(1);  // There is no telling how large a shader draws it.
    FindOrAdd(name).texture = std::move(texture);
    return *this;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

// Walks the program's uniforms rather than the properties, so a property that the shader does not
// use costs no texture unit.
void Material::Apply(gl::Program& program) const {
    int unit = 0;
    for (gl::Program::Uniform& uniform : program.uniforms()) {
        const Property* property = Find(uniform.name);
        // A texture wins over a value under the same name. The unit is raised before use, so the
        // first texture takes unit 1, and the sampler is given that number.
        if (property && property->texture) {
            property->texture->Bind(++unit);
            gl::Program::Set(uniform, Vec4(static_cast<float>(unit)));
        } else if (property || uniform.setByMaterial) {
            // Programs are shared, so what another material left behind is wiped.
            gl::Program::Set(uniform, property ? property->value : Vec4(0));
        }
        // Remembered for the next material. If one sets "Rim" and the next lacks it, the second
        // writes zero and clears the mark, and a third without it skips the uniform. Uniforms that
        // no material has set are left alone.
        uniform.setByMaterial = property != nullptr;
    }
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? nullptr : &*found;
}

// Adding may move the whole list, so the returned reference holds only until the next new name;
// the setters use it at once.
Material::Property& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    return found == properties_.end() ? properties_.emplace_back(Property{std::string(name)}) : *found;
}

}  // namespace qv

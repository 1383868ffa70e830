#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

namespace qv {

namespace gl {
class Program;
}

enum class Blend { Opaque, Alpha, Additive };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// How a surface looks: a shader, and values for its uniforms by name. docs/graphics.md lists the built-in ones.
class Material {
public:
    // Softly banded light with a rim and a highlight. The colour multiplies the mesh's own.
    static MaterialPtr Toon(const Color& color = {1, 1, 1, 1});
    // The same, but in "EmptyColor" above the share "_Lerp" of the world heights from `bottom` to `top`.
    static MaterialPtr ToonFill(float bottom, float top, const Color& color = {1, 1, 1, 1});
    static MaterialPtr Unlit(const Color& color = {1, 1, 1, 1}, Blend blend = Blend::Opaque,
                             TexturePtr texture = nullptr);
    // Unlit, added to what is behind it, and with bloom.
    static MaterialPtr Glow(const Color& color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    // Fills whatever else leaves empty, wherever its node stands. Its mesh is `Mesh::Quad()`.
    static MaterialPtr Sky(const Color& zenith, const Color& middle, const Color& horizon, const Color& ground);
    static MaterialPtr Sky(std::string shader);
    // Covers the camera's whole view, over everything in the world. Its mesh is `Mesh::Quad()`.
    static MaterialPtr Overlay(std::string shader);
    // Draws with "Shaders/NAME.frag".
    static MaterialPtr Make(std::string shader, Blend blend = Blend::Opaque);

    static std::vector<Material*> All();

    explicit Material(std::string shaderName);
    ~Material();
    MaterialPtr Copy() const;

    std::string shader;
    std::string vertexShader = "surface";
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    // Opaque surfaces always write depth.
    bool depthWrite = false;
    bool doubleSided = false;
    // The vertex shader ignores the node's place, so the mesh is never culled.
    bool fillsView = false;
    // Lower orders draw first, among the opaque surfaces and among the rest.
    int order = 0;
    // From 0 to 1: how much it blooms.
    float glow = 0;

    // A property that was never set reads as zero, here and in the shader.
    Material& SetFloat(std::string_view name, float value) { return SetVector(name, Vec4(value)); }
    Material& SetInt(std::string_view name, int value) { return SetFloat(name, static_cast<float>(value)); }
    Material& SetColor(std::string_view name, const Color& c) { return SetVector(name, {c.r, c.g, c.b, c.a}); }
    Material& SetVector(std::string_view name, const Vec4& value);
    Material& SetTexture(std::string_view name, TexturePtr texture);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Hands the properties to the program in use. Textures take the units from 1 on.
    void Apply(gl::Program& program) const;

private:
    struct Property {
        std::string name;
        Vec4 value{0};
        TexturePtr texture;
    };

    Material& operator=(const Material&) = default;
    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    std::vector<Property> properties_;
};

}  // namespace qv

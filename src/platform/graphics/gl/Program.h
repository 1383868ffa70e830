#pragma once

#include <glm/fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/gl/Object.h"

namespace qv::gl {

// A compiled pair of shaders. The sources leave out the version and precision lines, and may `#include "other.glsl"`.
class Program {
public:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
        bool setByMaterial = false;
    };

    // "Shaders/NAME.vert" with "Shaders/NAME.frag", compiled on first use and kept.
    static Program& Get(const std::string& name) { return Get(name, name); }
    // The same from two names, with the macros, a space between each, defined in both.
    static Program& Get(const std::string& vertex, const std::string& fragment, const std::string& macros = "");

    // False, with nothing to draw with, if the shaders did not compile; that was logged.
    bool Use() const;

    // These act on the program in use, converting to the type that the shader declares. Unknown names are ignored.
    void Set(std::string_view name, float value) const;
    void Set(std::string_view name, const glm::vec2& value) const;
    void Set(std::string_view name, const glm::vec3& value) const;
    void Set(std::string_view name, const glm::vec4& value) const;
    void Set(std::string_view name, const glm::mat3& value) const;
    void Set(std::string_view name, const glm::mat4& value) const;
    static void Set(const Uniform& uniform, const glm::vec4& value);

    std::vector<Uniform>& uniforms() { return uniforms_; }

private:
    Program(const std::string& vertex, const std::string& fragment, const std::string& macros);
    void ListUniforms();
    const Uniform* Find(std::string_view name) const;

    Object object_;
    std::vector<Uniform> uniforms_;
};

}  // namespace qv::gl

/*
 * Builds shader programs from source files and sets their uniforms by name. `Get` builds a program
 * at its first request: each stage is read with its includes, compiled and attached, then the two
 * are linked and the active uniforms listed. A program that fails is kept but empty, so `Use`
 * returns false for it. `Use` has to come before `Set`, since GL writes uniforms to the program in
 * use.
 */
#include "platform/graphics/gl/Program.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace qv::gl {

namespace {

constexpr int kMaxIncludeDepth = 8;
using Message = std::array<char, 2048>;

// Replaces each include by the text of its file, which is expanded in turn. A file that cannot be
// read, or lies too deep, becomes an `#error` line, so its name appears in the compiler's message.
// The depth limit also ends files that include each other.
std::string ReadSource(const std::string& file, int depth = 0) {
    auto source = depth < kMaxIncludeDepth ? Content::Read("Shaders/" + file) : std::nullopt;
    if (!source) return "#error cannot read " + file + "\n";

    constexpr std::string_view kInclude = "#include \"";
    // Goes on from where the text was inserted, as its length differs from that of the include
    // line.
    for (auto start = source->find(kInclude); start != std::string::npos; start = source->find(kInclude, start)) {
        const auto name = start + kInclude.size();
        const auto end = source->find('"', name);
        if (end == std::string::npos) break;
        source->replace(start, end + 1 - start, ReadSource(source->substr(name, end - name), depth + 1));
    }
    return *source;
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& macros) {
    // GLSL wants the version first, so the shader files cannot bring their own. Fragment shaders
    // have no default precision for floats.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    std::istringstream names(macros);
    // Macros are names parted by spaces: "A B" defines both A and B, without values.
    for (std::string name; names >> name;) source += "#define " + name + "\n";
    source += ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failed shader is attached all the same; linking then fails, and the constructor empties
    // the program.
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", file, message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader while it is attached; it goes when `DetachShaders` lets go of it.
    glDeleteShader(shader);
}

// The driver keeps all that it knows of a shader for as long as that is attached.
void DetachShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    // The linked program keeps its own code and no longer needs the shaders.
    for (GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

// The reference stays good as more programs are added, for a map does not move its entries. The
// macros are compared as text, so "A B" and "B A" make two programs. Failures are kept too, and
// are not compiled again at each request.
Program& Program::Get(const std::string& vertex, const std::string& fragment, const std::string& macros) {
    using Key = std::tuple<std::string, std::string, std::string>;
    // `std::less<>` lets the lookup compare a tuple of references, so that finding a program
    // copies no strings.
    static std::map<Key, Program, std::less<>> programs;
    auto found = programs.find(std::tie(vertex, fragment, macros));
    if (found == programs.end()) {
        found = programs.emplace(Key(vertex, fragment, macros), Program(vertex, fragment, macros)).first;
    }
    return found->second;
}

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& macros)
    : object_(Kind::Program) {
    Attach(object_.id(), GL_VERTEX_SHADER, vertex + ".vert", macros);
    Attach(object_.id(), GL_FRAGMENT_SHADER, fragment + ".frag", macros);
    glLinkProgram(object_.id());
    DetachShaders(object_.id());
    GLint linked = 0;
    glGetProgramiv(object_.id(), GL_LINK_STATUS, &linked);
    if (linked) {
        ListUniforms();
        return;
    }
    Message message{};
    glGetProgramInfoLog(object_.id(), message.size(), nullptr, message.data());
    Log::Error("The shaders {}.vert and {}.frag do not link: {}", vertex, fragment, message.data());
    // Deletes the GL program; with no uniforms listed either, each `Set` by name does nothing.
    object_ = {};
}

void Program::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(object_.id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        // GL lists an array once, with "[0]" after its name, and `Find` needs that same form.
        glGetActiveUniform(object_.id(), i, name.size(), nullptr, &size, &type, name.data());
        uniforms_.push_back({name.data(), glGetUniformLocation(object_.id(), name.data()), type});
    }
}

bool Program::Use() const {
    if (object_) glUseProgram(object_.id());
    return static_cast<bool>(object_);
}

// Null for a name that the shader lacks or that its compiler removed as unused. The setters pass
// over such names, so one caller can serve shaders with different inputs.
const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::ranges::find(uniforms_, name, &Uniform::name);
    return found == uniforms_.end() ? nullptr : &*found;
}

// The type declared in the shader decides how much of the value is used: a vec2 takes x and y and
// ignores the rest.
void Program::Set(const Uniform& uniform, const glm::vec4& value) {
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, glm::value_ptr(value)); break;
        // Integers and samplers land here; for a sampler, 3 means texture unit 3.
        default: glUniform1i(uniform.location, static_cast<GLint>(value.x));
    }
}

// Fills all four parts, so 0.5 given to a vec3 sets each of its parts to 0.5. The vector forms
// below pad with zeros instead.
void Program::Set(std::string_view name, float value) const { Set(name, glm::vec4(value)); }
void Program::Set(std::string_view name, const glm::vec2& value) const { Set(name, glm::vec4(value, 0, 0)); }
void Program::Set(std::string_view name, const glm::vec3& value) const { Set(name, glm::vec4(value, 0)); }

void Program::Set(std::string_view name, const glm::vec4& value) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, value);
}

void Program::Set(std::string_view name, const glm::mat3& value) const {
    // Not transposed, because glm stores matrices column by column, as GL reads them.
    if (const Uniform* uniform = Find(name)) glUniformMatrix3fv(uniform->location, 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(std::string_view name, const glm::mat4& value) const {
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace qv::gl

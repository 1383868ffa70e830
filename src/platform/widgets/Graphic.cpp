/*
 * Replaces a graphic's built-in shading with a new alpha-blended material on the canvas vertex
 * shader.
 */
#include "platform/widgets/Graphic.h"

#include "platform/graphics/Material.h"

namespace qv {

Material& Graphic::UseShader(std::string name) {
    material = Material::Make(std::move(name), Blend::Alpha);
    material->vertexShader = "canvas";
    return *material;
}

}  // namespace qv

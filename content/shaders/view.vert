// Stretches the unit quad over the whole view, behind everything else.
#include "mesh.glsl"

uniform mat4 uInverseViewProjection;
// Half the view's size, where half its width is 1. The height is negative if the target is drawn upside down.
uniform vec2 uViewExtent;

out vec4 vColor;
out vec2 vScreen;
out vec3 vDirection;

vec3 Unproject(vec2 corner, float depth) {
    vec4 point = uInverseViewProjection * vec4(corner, depth, 1.0);
    return point.xyz / point.w;
}

void main() {
    vec2 corner = aPosition.xy * 2.0;
    vColor = SurfaceColor();
    vScreen = corner * uViewExtent;
    vDirection = Unproject(corner, 0.9) - Unproject(corner, -1.0);
    gl_Position = vec4(corner, 0.99999, 1.0);
}

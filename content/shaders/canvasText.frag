#include "canvas.glsl"

// The atlas value at which this layer of the letters ends, and the pixels to one unit of that value.
flat in vec2 vEdge;

void main() { oColor = vColor * clamp((texture(Sprite, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0); }

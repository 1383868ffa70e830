#include "canvas.glsl"

// The bias takes the larger of two mipmaps, so that a small icon is never a smaller picture blown up.
void main() { oColor = texture(Sprite, vUv, -0.45) * vColor; }

#include "canvas.glsl"

void main() { oColor = vColor; }

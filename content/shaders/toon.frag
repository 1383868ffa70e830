#include "toon.glsl"

void main() { OutputLit(Albedo(), vGlow); }

// The surface's own colour: its vertices', times its texture's if the material has one.
in vec4 vColor;

#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D Texture;

vec4 Albedo() {
    vec4 texel = texture(Texture, vUv);
    return vColor * vec4(texel.rgb / max(texel.a, 0.004), texel.a);
}
#else
vec4 Albedo() { return vColor; }
#endif

// What the shader of an interface graphic is given. Colours are premultiplied by alpha, going in and coming out.

// In canvas units from the centre, with y up.
in vec2 vCanvas;
// From the sprite's top left.
in vec2 vUv;
// The graphic's colour, with the opacity of its nodes.
in vec4 vColor;
// White if the graphic has no sprite.
uniform sampler2D Sprite;

out vec4 oColor;

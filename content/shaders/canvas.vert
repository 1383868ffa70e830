layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;

uniform vec2 CanvasSize;

out vec2 vCanvas;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vEdge;

void main() {
    vCanvas = aPosition;
    vUv = aUv;
    vColor = aColor;
    vEdge = aEdge;
    gl_Position = vec4(2.0 * aPosition / CanvasSize, 0.0, 1.0);
}

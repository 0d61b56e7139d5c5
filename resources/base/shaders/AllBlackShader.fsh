// Black letters: the picture's shape in black, its own colours dropped.
#ifdef GL_ES
precision lowp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(vec3(0.0, 0.0, 0.0) * v_fragmentColor.rgb, texel.a * v_fragmentColor.a);
}

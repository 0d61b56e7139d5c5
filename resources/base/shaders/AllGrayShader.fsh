// Grey scale: the picture's luminance, for the board picture behind
// high-contrast letters.
#ifdef GL_ES
precision lowp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
  vec4 texel = v_fragmentColor * texture2D(u_texture, v_texCoord);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(grey, grey, grey, texel.a);
}

// The directional light and the three-colour ambient light, all linear.

layout(std140) uniform LightGlobals {
    vec4 _LightDirection;  // towards the light
    vec4 _LightColor;      // times its intensity
    vec4 _AmbientSky;
    vec4 _AmbientEquator;
    vec4 _AmbientGround;
};

vec3 AmbientLight(vec3 normal)
{
    return mix(_AmbientEquator.rgb, normal.y > 0.0 ? _AmbientSky.rgb : _AmbientGround.rgb, abs(normal.y));
}

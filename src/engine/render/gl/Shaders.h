/*
 * GLSL sources for lit meshes, depth, cover counting and flat or textured shapes. Each string
 * holds both stages: VERTEX picks the vertex half, and VARYING has to be defined as out there and
 * as in for the fragment half. Renderer keys its programs by the string's pointer and two options,
 * so equal text at another address would compile again. Attribute locations agree throughout: 0
 * position, 1 color, 2 normal, 3 uv. Mesh puts out colour already multiplied by opacity, and
 * additive surfaces bring the opacity to 0 but keep the colour, so one blend mode can serve both;
 * Flat does no such multiplying.
 */
#pragma once

namespace Shaders {

/// Defines: LAMPS (how many point lights), SHADOW_TAPS (0, 1 or 4). All that can be is worked out per vertex, since a
/// machine without a graphics card pays dearly for each pixel.
inline constexpr const char* Mesh = R"(
VARYING vec4 shaded;  // all light but the sun's and the lamps', with the opacity
#if SHADOW_TAPS > 0
VARYING vec3 sunlit;
VARYING vec3 shadowPoint;
#endif
#if LAMPS > 0
VARYING vec3 point;
flat VARYING vec3 facing;
VARYING vec3 reflected;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
uniform mat4 viewProjection, model, toShadow;
uniform vec4 tint, added, fog;   // fog: start, 1 / depth, shadow offset
uniform vec4 surface;            // lit, glows, blended, additive
uniform vec3 eye, toSun, sunColor, ambientUp, ambientDown, fogColor;

const float FlashStrength = 0.3;  // how far toward its colour a flash goes: a hit's white leaves his colours in sight

void main() {
    vec4 world = model * vec4(position, 1.0);
    vec3 outward = normalize(mat3(model) * normal + vec3(0.0, 1e-9, 0.0));
    gl_Position = viewProjection * world;

    float lit = surface.x * (1.0 - surface.y * step(color.a, 0.0));
    float alpha = mix(1.0, mix(color.a, 1.0, surface.y) * tint.a, surface.z);
    float haze = clamp((distance(world.xyz, eye) - fog.x) * fog.y, 0.0, 1.0);
    float kept = (1.0 - haze) * alpha;
    // A flash goes part of the way toward the added colour, so that the body still shows through it; black is none.
    vec3 flash = added.rgb * FlashStrength;
    vec3 paint = color.rgb * tint.rgb * kept * (1.0 - flash);
    vec3 ambient = mix(ambientDown, ambientUp, outward.y * 0.5 + 0.5);
    vec3 sun = paint * sunColor * (max(dot(outward, toSun), 0.0) * lit);
    float cover = alpha * (1.0 - surface.w);
    shaded = vec4(paint * mix(vec3(1.0), ambient, lit) + flash * kept + fogColor * (haze * cover), cover);
#if SHADOW_TAPS > 0
    sunlit = sun;
    shadowPoint = (toShadow * vec4(world.xyz + outward * fog.z, 1.0)).xyz * 0.5 + 0.5;
#else
    shaded.rgb += sun;
#endif
#if LAMPS > 0
    point = world.xyz;
    facing = outward;
    reflected = paint * lit;
#endif
}

#else
out vec4 pixel;
#if SHADOW_TAPS > 0
uniform highp sampler2DShadow shadowMap;
#endif
#if LAMPS > 0
uniform vec4 lampPlaces[LAMPS];  // w: 1 / range squared
uniform vec4 lampColors[LAMPS];
#endif

void main() {
    pixel = shaded;
#if SHADOW_TAPS == 1
    pixel.rgb += sunlit * texture(shadowMap, shadowPoint);
#elif SHADOW_TAPS == 4
    pixel.rgb += sunlit * 0.25 * (textureOffset(shadowMap, shadowPoint, ivec2(0, 0)) +
                                  textureOffset(shadowMap, shadowPoint, ivec2(1, 0)) +
                                  textureOffset(shadowMap, shadowPoint, ivec2(0, 1)) +
                                  textureOffset(shadowMap, shadowPoint, ivec2(1, 1)));
#endif
#if LAMPS > 0
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - point;
        float squared = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - squared * lampPlaces[i].w, 0.0);
        light += lampColors[i].rgb * (reach * reach * max(0.4 + 0.6 * dot(facing, toLamp) * inversesqrt(squared), 0.0));
    }
    pixel.rgb += reflected * light;
#endif
}
#endif
)";

// Writes depth and no colour: the empty fragment main leaves the rasterized depth as it is, while
// a colour buffer, if one is attached, would get undefined values unless masked. No second matrix
// is applied, so placement has to lead all the way from the mesh's own space to clip space, with
// the model matrix rightmost in the product. Where these depths are compared with Mesh's
// shadowPoint, placement must be the same toShadow times model. Mesh then maps -1..1 to 0..1, so a
// clip depth of 0 is compared as 0.5, matching the default depth range.
inline constexpr const char* Depth = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 placement;
void main() { gl_Position = placement * vec4(position, 1.0); }
#else
void main() {}
#endif
)";

/// Adds one to the red of each pixel shaded, and covers nothing, for counting how often each pixel is shaded.
inline constexpr const char* Cover = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 viewProjection, model;
void main() { gl_Position = viewProjection * model * vec4(position, 1.0); }
#else
out vec4 pixel;
void main() { pixel = vec4(1.0 / 255.0, 0.0, 0.0, 0.0); }
#endif
)";

/// Defines: TEXTURED (0 or 1).
inline constexpr const char* Flat = R"(
VARYING vec4 tint;
VARYING vec2 texel;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 viewProjection;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = color;
    texel = uv;
}
#else
out vec4 pixel;
uniform sampler2D picture;
void main() {
#if TEXTURED
    pixel = tint * texture(picture, texel);
#else
    pixel = tint;
#endif
}
#endif
)";

}  // namespace Shaders

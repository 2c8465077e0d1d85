/*
 * Computes the sideways displacement of vertices for two plant shaders and builds the materials
 * that carry their parameters. Registration ties each function to a shader path and a strip row
 * count; a material made with the same path holds the values the function looks up for each
 * vertex. Both functions shift x only, and the shift falls to zero at the height limit, so the
 * lower part of a picture stays planted.
 */
#include "Effects/SwayShaders.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

Vector2 wind_sway(const ShaderVertex& vertex, const ShaderMaterial& m) {
    const double height_offset = m.get_shader_param("heightOffset", 1.0);
    if (height_offset <= 0.0 || vertex.v >= height_offset) return {};
    // The bend is 1 at the top and 0 at the limit: with heightOffset 0.8 and v 0.2 it is 0.75, and
    // distortion 2 lowers that to 0.5625. The floor of 0.01 keeps the exponent positive, so the
    // bend still reaches 0 at the limit.
    const double bend = std::pow((height_offset - vertex.v) / height_offset, std::max(0.01, m.get_shader_param("distortion", 1.0)));
    const double reach = m.get_shader_param("strengthScale") * SwayShaders::kWindPixelsPerScale;
    const double swing = std::sin(vertex.time * SwayShaders::kWindSpeed + m.get_shader_param("offset"));
    // The factor runs from 0.35 - 0.65 = -0.3 to 1, so a reach of 2 pixels swings between -0.6 and
    // 2.
    return {reach * bend * (SwayShaders::kWindLean + (1.0 - SwayShaders::kWindLean) * swing), 0.0};
}

Vector2 grass_sway(const ShaderVertex& vertex, const ShaderMaterial& m) {
    const double height_offset = m.get_shader_param("heightOffset", 1.0);
    // Here the limit is compared with y, not with the share v; rejecting zero and below first also
    // protects the division.
    if (height_offset <= 0.0 || vertex.y >= height_offset) return {};
    const double bend = (height_offset - vertex.y) / height_offset;
    const double reach = m.get_shader_param("strength") * SwayShaders::kGrassPixelsPerStrength;
    const double swing = std::sin(vertex.time * m.get_shader_param("speed") + m.get_shader_param("offset"));
    return {reach * bend * swing, 0.0};
}

}  // namespace

void SwayShaders::register_shaders() {
    ShaderMaterial::register_shader(kWindSway, wind_sway, kStripRows);
    ShaderMaterial::register_shader(kGrassSway, grass_sway, kStripRows);
}

std::shared_ptr<ShaderMaterial> SwayShaders::wind_material(double height_offset, double strength_scale, double offset,
                                                           double distortion) {
    auto m = std::make_shared<ShaderMaterial>(kWindSway);
    m->set_shader_param("heightOffset", height_offset);
    m->set_shader_param("distortion", distortion);
    m->set_shader_param("strengthScale", strength_scale);
    m->set_shader_param("offset", offset);
    return m;
}

std::shared_ptr<ShaderMaterial> SwayShaders::grass_material(double height_offset, double speed, double strength,
                                                            double offset) {
    auto m = std::make_shared<ShaderMaterial>(kGrassSway);
    m->set_shader_param("heightOffset", height_offset);
    m->set_shader_param("speed", speed);
    m->set_shader_param("strength", strength);
    m->set_shader_param("offset", offset);
    return m;
}

}  // namespace qm

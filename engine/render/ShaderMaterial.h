#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"

namespace qm {

class ShaderMaterial;

// What a vertex shader sees of one corner of the strip a sprite is drawn as.
struct ShaderVertex {
    // The corner in the sprite's own coordinates, before the shader moves it.
    Vector2 position{};
    // Down the picture: 0 at its top edge, 1 at its bottom edge.
    double v = 0.0;
    // The picture's height and the corner's distance below its top edge, in pixels.
    double height = 0.0;
    double y = 0.0;
    // Seconds of the tree's clock.
    double time = 0.0;
};

// A vertex shader: how far a corner moves, given the material's parameters.
using VertexShader = std::function<Vector2(const ShaderVertex& vertex, const ShaderMaterial& material)>;

// A material a sprite draws with: the name of a vertex shader and named real parameters that
// are set and removed at run time. A sprite with a material is drawn as a strip of quads
// stacked from the top of its picture to the bottom, each corner moved by the shader, so a
// picture can bend (plants in the wind) while its base stays put. Shaders are registered by
// name once; a material whose shader is not registered draws the picture unmoved.
class ShaderMaterial {
public:
    static constexpr int kDefaultRows = 8;

    explicit ShaderMaterial(std::string shader = {}) : shader_(std::move(shader)) {}

    // --- the registry of shaders ---
    // Registers (or replaces) a shader under the name, drawn with `rows` quads (at least 1).
    static void register_shader(const std::string& name, VertexShader shader, int rows = kDefaultRows);
    static bool has_shader(const std::string& name);
    static void clear_shaders();

    const std::string& get_shader() const { return shader_; }
    // The strip's number of quads for this material's shader (1 when it is not registered).
    int get_rows() const;

    // --- parameters ---
    void set_shader_param(const std::string& name, double value);
    // The parameter's value, or `fallback` when it is not set.
    double get_shader_param(const std::string& name, double fallback = 0.0) const;
    bool has_shader_param(const std::string& name) const;
    // False when it was not set.
    bool remove_shader_param(const std::string& name);
    size_t get_param_count() const { return params_.size(); }

    // How far the shader moves the corner; nothing without a registered shader.
    Vector2 displace(const ShaderVertex& vertex) const;

private:
    std::string shader_;
    // Few parameters a material: a list beats a map.
    std::vector<std::pair<std::string, double>> params_;
};

}  // namespace qm

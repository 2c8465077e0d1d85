/*
 * Keeps a process-wide table of vertex shaders by name, while each material stores only a name and
 * its own parameters. The name is looked up again on every use, so registering, replacing or
 * clearing a shader affects existing materials at once.
 */
#include "engine/render/ShaderMaterial.h"

#include <algorithm>
#include <unordered_map>

namespace qm {

namespace {

struct RegisteredShader {
    VertexShader shader;
    int rows = ShaderMaterial::kDefaultRows;
};

std::unordered_map<std::string, RegisteredShader>& shaders() {
    static std::unordered_map<std::string, RegisteredShader> registry;
    return registry;
}

const RegisteredShader* find_shader(const std::string& name) {
    const auto it = shaders().find(name);
    // An entry holding an empty function counts as missing; calling it in displace() would throw.
    return it == shaders().end() || !it->second.shader ? nullptr : &it->second;
}

}  // namespace

void ShaderMaterial::register_shader(const std::string& name, VertexShader shader, int rows) {
    // Replaces any earlier entry whole, rows included; a row count of 0 becomes 1.
    shaders()[name] = RegisteredShader{std::move(shader), std::max(1, rows)};
}

bool ShaderMaterial::has_shader(const std::string& name) { return find_shader(name) != nullptr; }

void ShaderMaterial::clear_shaders() { shaders().clear(); }

int ShaderMaterial::get_rows() const {
    const RegisteredShader* s = find_shader(shader_);
    return s ? s->rows : 1;
}

void ShaderMaterial::set_shader_param(const std::string& name, double value) {
    // Overwriting a match keeps names unique, so lookup and removal can stop at the first hit.
    for (auto& [key, v] : params_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    params_.emplace_back(name, value);
}

double ShaderMaterial::get_shader_param(const std::string& name, double fallback) const {
    for (const auto& [key, v] : params_) {
        if (key == name) return v;
    }
    return fallback;
}

bool ShaderMaterial::has_shader_param(const std::string& name) const {
    return std::any_of(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
}

bool ShaderMaterial::remove_shader_param(const std::string& name) {
    const auto it = std::find_if(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
    if (it == params_.end()) return false;
    params_.erase(it);
    return true;
}

Vector2 ShaderMaterial::displace(const ShaderVertex& vertex) const {
    const RegisteredShader* s = find_shader(shader_);
    // The shader gets the material itself, so it can read parameters as they are now.
    return s ? s->shader(vertex, *this) : Vector2{};
}

}  // namespace qm

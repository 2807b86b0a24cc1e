#pragma once

#include "Engine/Render/Shader.h"

namespace Quillmarsh::inline Engine {

/// A shader with values for its properties, which start as the defaults in its header.
class Material : public PropertyBlock {
public:
    std::string name;

    /// Null without a shader.
    static MaterialPtr Create(ShaderPtr shader, std::string name = "");
    /// A new material from the packaged "materials/<name>.json": {"shader": name, "properties": {name: value}},
    /// where a value is a number, an array of numbers (gamma space for a colour) or a packaged PNG's path.
    /// Any other key, or a property that the shader lacks or that does not read as its type, fails with the file's
    /// name and the reason.
    static Result<MaterialPtr> Read(std::string_view name);
    /// As `Read`, from a file's text; the file's name is for the failure.
    static Result<MaterialPtr> FromText(std::string_view fileName, std::string_view text);
    /// As `Read`, but a failure is logged and gives null.
    static MaterialPtr Load(std::string_view name);

    explicit Material(ShaderPtr shader);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    const ShaderPtr& GetShader() const { return _shader; }

    int Queue() const { return _queue.value_or(_shader->File().queue); }
    /// None goes back to the shader's own.
    void SetQueue(std::optional<int> queue) { _queue = queue; }

    bool PassEnabled(int pass) const { return pass >= 0 && (_disabledPasses >> pass & 1) == 0; }
    bool PassEnabled(std::string_view pass) const { return PassEnabled(_shader->FindPass(pass)); }
    /// Does nothing when the shader has no such pass.
    void SetPassEnabled(std::string_view pass, bool enabled);

private:
    ShaderPtr _shader;
    std::optional<int> _queue;
    std::uint32_t _disabledPasses = 0;
};

}  // namespace Quillmarsh::inline Engine

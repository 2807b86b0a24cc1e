/*
 * Builds materials from JSON and keeps a switch for each shader pass. `Load` calls `Read`, which
 * fetches the packaged text and hands it to `FromText`, which in turn calls `Parse`. A failure
 * travels back the same way: `Parse` gives the reason, `FromText` puts the file name before it,
 * and `Load` turns it into a log entry and null. A material starts with its shader's defaults, and
 * the file overwrites just the properties it lists.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Render/Texture.h"

namespace Quillmarsh::inline Engine {
namespace {

// Reads into a local value first, so JSON that does not fit `T` leaves the material as it was. The
// collected oddities are not passed on; only the result of `FromJson` decides.
template <class T>
bool SetFromJson(Material& material, PropertyId id, const Json& json)
{
    T value{};
    JsonOddities oddities;
    if (!FromJson(json, value, oddities)) return false;
    material.Set(id, value);
    return true;
}

bool SetProperty(Material& material, const ShaderFile::Property& property, const Json& json)
{
    const PropertyId id(property.name);
    if (property.type == "color") return SetFromJson<Color>(material, id, json);
    if (property.type == "vec2") return SetFromJson<Vec2>(material, id, json);
    if (property.type == "vec3") return SetFromJson<Vec3>(material, id, json);
    if (property.type == "vec4") return SetFromJson<Vec4>(material, id, json);
    // Every type name that is not handled above or a "sampler2D" is read as a single float.
    if (property.type != "sampler2D") return SetFromJson<float>(material, id, json);
    if (json.is_string()) material.Set(id, Texture::Load(json.get<std::string>()));
    return material.GetTexture(id) != nullptr;
}

constexpr std::array<std::string_view, 2> Keys = {"shader", "properties"};

// Stops at the first thing wrong. The material is local until the end, so a caller never gets one
// with only some of its properties applied.
Result<MaterialPtr> Parse(std::string_view text)
{
    const Result<Json> json = ParseJson(text);
    if (!json) return Failure{json.Reason()};
    if (!json->is_object()) return Failure{"not a JSON object"};
    for (const auto& [key, value] : json->items())
        if (std::ranges::find(Keys, key) == Keys.end()) return Failure{fmt::format("\"{}\" is not a known key", key)};
    if (!json->contains("shader") || !json->at("shader").is_string()) return Failure{"it names no shader"};
    const auto shaderName = json->at("shader").get<std::string>();
    MaterialPtr material = Material::Create(Shader::Find(shaderName));
    // `Create` passes a missing shader on as null, which is how an unknown name shows up here.
    if (!material) return Failure{fmt::format("there is no shader \"{}\"", shaderName)};
    if (!json->contains("properties")) return material;
    if (!json->at("properties").is_object()) return Failure{"\"properties\" has a value of the wrong kind"};

    // The shader's declarations decide which names are allowed and how each value is read, so the
    // shader must be found before the properties can be.
    const auto& declared = material->GetShader()->File().properties;
    for (const auto& [name, value] : json->at("properties").items()) {
        const auto property = std::ranges::find(declared, name, &ShaderFile::Property::name);
        if (property == declared.end()) return Failure{fmt::format("the shader has no property \"{}\"", name)};
        if (!SetProperty(*material, *property, value))
            return Failure{fmt::format("\"{}\" does not read as a {}", name, property->type)};
    }
    return material;
}

}  // namespace

MaterialPtr Material::Create(ShaderPtr shader, std::string name)
{
    if (!shader) return nullptr;
    auto material = std::make_shared<Material>(std::move(shader));
    material->name = std::move(name);
    return material;
}

Result<MaterialPtr> Material::Read(std::string_view name)
{
    const std::string file = fmt::format("materials/{}.json", name);
    const Result<std::string> text = Folders::ReadPackagedText(file);
    if (!text) return Failure{text.Reason()};
    Result<MaterialPtr> material = FromText(file, *text);
    // The name is the one asked for, without folder or extension. Materials made through
    // `FromText` alone keep an empty name.
    if (material) (*material)->name = name;
    return material;
}

Result<MaterialPtr> Material::FromText(std::string_view fileName, std::string_view text)
{
    Result<MaterialPtr> material = Parse(text);
    if (!material) return Failure{fmt::format("{}: {}", fileName, material.Reason())};
    return material;
}

MaterialPtr Material::Load(std::string_view name)
{
    const Result<MaterialPtr> material = Read(name);
    if (!material) Log::Error("[Material] {}", material.Reason());
    return material ? *material : nullptr;
}

// The base class is initialised before the members, so the defaults are read from `shader` before
// it is moved away.
Material::Material(ShaderPtr shader) : PropertyBlock(shader->File().defaults), _shader(std::move(shader)) {}

void Material::SetPassEnabled(std::string_view pass, bool enabled)
{
    const int number = _shader->FindPass(pass);
    if (number < 0) return;
    // One bit for each pass, set while the pass is off, which leaves room for passes 0 to 31. With
    // pass 0 off the mask is 1; turning pass 2 off makes it 5, and turning pass 0 on again leaves
    // 4.
    _disabledPasses = enabled ? _disabledPasses & ~(1u << number) : _disabledPasses | 1u << number;
}

}  // namespace Quillmarsh::inline Engine

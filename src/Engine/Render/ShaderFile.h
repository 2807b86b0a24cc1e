#pragma once

#include "Engine/Core/Result.h"
#include "Engine/Render/PropertyBlock.h"

#include <array>
#include <functional>

namespace Quillmarsh::inline Engine {

/// Draws go in ascending queue. The sky is drawn after `LastOpaque`; what follows is sorted far to near.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// The numbers by which a material's property chooses a pass's state.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CullMode { Off, Front, Back };

/// A shader file as read: its header, and its text with the includes in place. Knows nothing of the GPU.
struct ShaderFile {
    enum class BlendOp { Add, Subtract, Min, Max };
    enum class DepthTest { Less, LEqual, Equal, Greater, Always };

    /// A state that is either fixed or taken from a property.
    struct Setting {
        int value = 0;
        std::optional<PropertyId> property;
    };

    struct Pass {
        std::string name;
        bool kernel = false;
        std::array<Setting, 4> blend{{{1}, {0}, {1}, {0}}};  ///< Source and destination, of colour and of alpha.
        BlendOp blendOp = BlendOp::Add;
        Setting cull{static_cast<int>(CullMode::Back)};
        Setting depthWrite{1};
        DepthTest depthTest = DepthTest::LEqual;
        std::array<bool, 4> colorMask{true, true, true, true};
        Vec2 depthOffset{0};  ///< By slope, and in least steps of depth.
    };

    /// The look of a texture that nobody has set.
    enum class Fallback { White, Black, Grey, Normal };

    struct Property {
        std::string name;
        std::string type;
        Fallback fallback = Fallback::Black;
    };

    using Reader = std::function<Result<std::string>(const std::string& fileName)>;

    /// `read` gives the text of this file and of those that it includes.
    static Result<ShaderFile> Read(const std::string& fileName, const Reader& read);

    /// Turns a compiler's message about `code` into one about the file and line that the code came from.
    std::string Locate(std::string_view compilerLog, int linesBeforeCode) const;

    std::string name;
    int queue = RenderQueue::Opaque;
    std::vector<std::string> keywords;
    std::vector<Property> properties;
    PropertyBlock defaults;
    std::vector<Pass> passes;

    std::string code;
    std::vector<std::string> fileNames;
    std::vector<std::pair<int, int>> origins;  ///< For each line of `code`, its file's number and its line there.
};

}  // namespace Quillmarsh::inline Engine

#pragma once

#include "Engine/Gltf/File/Source.h"

#include <memory>

struct basis_host;

namespace Quillmarsh::inline Engine::Gltf {

/// One KTX2 file, opened by the Basis transcoder in a `Sandbox`.
class BasisModule {
public:
    /// `file` must outlive this.
    BasisModule(Source& source, ByteView file);
    ~BasisModule();

    /// Calls a method of the transcoder's KTX2File that takes no arguments: "isValid", "getWidth".
    std::uint32_t Ask(std::string_view method);
    /// Fills `texels`, which must be of just the level's size. `format` is one of the transcoder's numbers.
    void Transcode(int level, int format, std::span<std::uint8_t> texels);

private:
    std::unique_ptr<basis_host> _host;
    std::uint32_t _file = 0;  ///< The KTX2File's address in the module's memory.
};

}  // namespace Quillmarsh::inline Engine::Gltf

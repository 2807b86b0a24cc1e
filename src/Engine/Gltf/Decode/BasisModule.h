#pragma once

#include "Engine/Gltf/Decode/Source.h"

#include <memory>
#include <mutex>

struct Z_a_instance_t;

namespace Quillmarsh::inline Engine::Gltf {

/// One KTX2 file, opened in a fresh instance of the Basis transcoder (see cmake/BasisTranscoder.cmake).
///
/// The transcoder runs in a memory of its own, of limited size. Whatever a file drives it to, the worst that comes
/// of it here is a `BadModel`. Its runtime's state is global, so a second of these waits until the first is gone.
class BasisModule {
public:
    /// `file` must outlive this.
    explicit BasisModule(ByteView file);
    ~BasisModule();

    /// Calls a method of the transcoder's KTX2File that takes no arguments: "isValid", "getWidth".
    std::uint32_t Ask(std::string_view method);
    /// Fills `texels`, which must be of just the level's size. `format` is one of the transcoder's numbers.
    void Transcode(int level, int format, std::span<std::uint8_t> texels);

private:
    std::scoped_lock<std::mutex> _turn;
    std::unique_ptr<Z_a_instance_t> _host;
    std::uint32_t _file = 0;  ///< The KTX2File's address in the module's memory.
};

}  // namespace Quillmarsh::inline Engine::Gltf

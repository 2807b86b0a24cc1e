// Feeds the importer's decoder with damaged models.
//
//     scripts/build debug fuzz-Model
//     mkdir -p build/found && build/debug/bin/fuzz-Model -max_total_time=600 -malloc_limit_mb=512 build/found
//     tests/Fuzz/corpus
//
// An input that does harm belongs in tests/Fuzz/corpus as bad_*.glb, where the ordinary tests replay it.

#include "Engine/Gltf/DecodedModel.h"
#include "Engine/Gltf/Glb.h"
#include "GlbFile.h"

#include <random>

using namespace Quillmarsh;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Few changes of bytes leave JSON readable, but any number may stand for any other.
void ReplaceANumber(std::string& json, std::minstd_rand& random)
{
    constexpr std::string_view Numbers[] = {"-2",   "-1",   "0",    "1",          "2",         "3",    "4",
                                            "5",    "6",    "64",   "65536",      "1e30",      "5120", "5121",
                                            "5123", "5125", "5126", "2147483647", "4294967295"};
    const std::size_t start = json.find_first_of("-0123456789", random() % (json.size() + 1));
    if (start == json.npos) return;
    json.replace(start, json.find_first_not_of("-.e0123456789", start) - start, Numbers[random() % std::size(Numbers)]);
}

}  // namespace

/// Mostly changes one chunk and keeps the container sound, or little would get past the header.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* file, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    const Result<Glb::Chunks> chunks = Glb::Split({file, size});
    const auto choice = random() % 8;
    if (!chunks || chunks->data.empty() || choice == 0) return LLVMFuzzerMutate(file, size, maxSize);

    std::string json(chunks->json);
    Bytes data(chunks->data.begin(), chunks->data.end());
    if (choice <= 3)
        ReplaceANumber(json, random);
    else
        LLVMFuzzerMutate(data.data(), data.size(), data.size());

    const Bytes changed = Testing::GlbFile(json, data);
    if (changed.size() > maxSize) return size;
    std::ranges::copy(changed, file);
    return changed.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* file, std::size_t size)
{
    constexpr TextureFormat Formats[] = {TextureFormat::Rgba8, TextureFormat::Etc2, TextureFormat::Bc7,
                                         TextureFormat::Astc4x4};
    (void)DecodeModel({file, size}, Formats[size % std::size(Formats)]);
    return 0;
}

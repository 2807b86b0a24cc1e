/*
 * Packs a JSON text and raw bytes, both as given, into the two chunks of a binary glTF file.
 */
#pragma once

#include "Engine/Core/Files.h"

namespace Quillmarsh::Testing {

/// A sound container around any description and any data.
inline Bytes GlbFile(std::string_view json, std::span<const std::uint8_t> data)
{
    Bytes file;
    const auto text = [&](std::string_view letters) { file.insert(file.end(), letters.begin(), letters.end()); };
    const auto word = [&](std::size_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(static_cast<std::uint8_t>(value >> shift));
    };

    text("glTF");
    word(2);
    // The file's header takes 12 bytes and each chunk's header 8, which makes 28.
    word(28 + json.size() + data.size());
    word(json.size());
    text("JSON");
    text(json);
    word(data.size());
    // The length is given because the zero byte would otherwise end the text after three letters.
    text({"BIN\0", 4});
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

}  // namespace Quillmarsh::Testing

#include "Engine/Core/Jpeg.h"

#include <csetjmp>
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace Quillmarsh::inline Engine {
namespace {

/// Each scan of a progressive file is a pass over the whole picture, and a small file can hold thousands.
constexpr int MaxScans = 64;

/// The library gives up by a long jump, so all that has a destructor lives here, outside the frames that it skips.
struct Reader : jpeg_decompress_struct {
    jpeg_error_mgr errors{};
    jpeg_progress_mgr watch{};
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX] = "the picture is too large";
    Image image;

    static void GiveUp(j_common_ptr common)
    {
        auto& reader = *static_cast<Reader*>(common->client_data);
        reader.errors.format_message(common, reader.message);
        std::longjmp(reader.escape, 1);
    }

    static void Warn(j_common_ptr common, int level)
    {
        if (level < 0) GiveUp(common);
    }

    static void CountScans(j_common_ptr common)
    {
        auto& reader = *static_cast<Reader*>(common->client_data);
        if (reader.input_scan_number > MaxScans) std::longjmp(reader.escape, 1);
    }

    bool Read(std::span<const std::uint8_t> bytes, int maxSide)
    {
        err = jpeg_std_error(&errors);
        errors.error_exit = GiveUp;
        errors.emit_message = Warn;
        watch.progress_monitor = CountScans;
        client_data = this;
        if (setjmp(escape)) return false;

        jpeg_create_decompress(this);
        progress = &watch;
        jpeg_mem_src(this, bytes.data(), bytes.size());
        jpeg_read_header(this, TRUE);
        if (std::cmp_greater(std::max(image_width, image_height), maxSide)) return false;

        out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(this);
        image = Image(static_cast<int>(output_width), static_cast<int>(output_height));
        for (int y = image.height - 1; y >= 0; --y) {
            JSAMPROW row = image.At(0, y).data();
            jpeg_read_scanlines(this, &row, 1);
        }
        return true;
    }

    ~Reader() { jpeg_destroy_decompress(this); }
};

}  // namespace

Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, int maxSide)
{
    Reader reader{};
    if (!reader.Read(bytes, maxSide)) return Failure{reader.message};
    return std::move(reader.image);
}

}  // namespace Quillmarsh::inline Engine

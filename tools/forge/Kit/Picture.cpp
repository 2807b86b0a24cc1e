/*
 * Encodes images in memory as JPEG or PNG and labels the bytes with their MIME type.
 */
#include "Kit/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace Quillmarsh::Forge {

Picture Jpeg(const Image& image, int quality, bool sharpColour)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);

    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &memory, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    // The colour space has to be set before `jpeg_set_defaults`, which chooses the components from
    // it.
    jpeg.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Brightness is sampled 2 by 2 by default; at 1 by 1 it matches the colour components, which
    // then keep full resolution.
    if (sharpColour) jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    // JPEG begins with the top row, while row 0 of the image is the bottom one.
    for (int y = image.height - 1; y >= 0; --y) {
        JSAMPROW row = const_cast<JSAMPROW>(image.At(0, y).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    Picture picture{"image/jpeg", Bytes(memory, memory + size)};
    // libjpeg allocated this buffer, since `memory` was null, and leaves freeing it to the caller.
    std::free(memory);
    return picture;
}

Picture Png(const Image& image, PngChannels channels)
{
    return {"image/png", *EncodePng(image, channels)};
}

}  // namespace Quillmarsh::Forge

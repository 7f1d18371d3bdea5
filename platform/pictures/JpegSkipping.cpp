/*
 * Judges a picture by component count and sampling factors alone, so its header must already have
 * been read.
 */
#include "platform/pictures/JpegSkipping.h"

bool SkippingKeepsRows(const jpeg_decompress_struct& info)
{
    if (info.num_components == 1)
        return true;
    if (info.num_components != 3)
        return false;
    const jpeg_component_info* components = info.comp_info;
    const int luma = components[0].h_samp_factor;
    // A 2 x 1 first component (4:2:2) fails, since both its factors must match.
    return (luma == 1 || luma == 2) && components[0].v_samp_factor == luma && components[1].h_samp_factor == 1 &&
           components[1].v_samp_factor == 1 && components[2].h_samp_factor == 1 && components[2].v_samp_factor == 1;
}

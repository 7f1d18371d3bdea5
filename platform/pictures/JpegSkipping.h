#pragma once
#include <cstdio>

#include <jpeglib.h>

// Whether libjpeg's jpeg_skip_scanlines, for a picture sampled like this one, leaves the rows read after
// it exactly as a decode of every row gives them. Our tests check this for one component, and for three with
// the first sampled 1 x 1 or 2 x 2 and the others 1 x 1 (4:4:4 and 4:2:0), baseline and progressive; any
// other sampling is read row by row.
bool SkippingKeepsRows(const jpeg_decompress_struct& info);

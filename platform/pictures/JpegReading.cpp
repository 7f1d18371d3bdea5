#include "platform/pictures/JpegReading.h"

#include <algorithm>

#include "platform/pictures/JpegSkipping.h"
#include "platform/pictures/PictureLimits.h"

namespace {

// The JpegImage unit's own messages, codes 1000 to 1005 after the library's; the first and the last have no
// text.
enum JpegImageMessage {
    MsgNotGreyOrRgb = 1001,
    MsgCannotOpen = 1003,
    MsgNoImageArray = 1004,
};

const char* const JpegImageMessages[] = {
    nullptr,
    "BMP output must be grayscale or RGB",
    "BMP cannot handle %d colormap entries",
    "JPEG source file %s could not be opened",
    "No memory left for creating image array",
    nullptr,
};

// The most memory libjpeg may take for one picture. A progressive or multi-scan picture keeps every
// coefficient until its last scan: two bytes a sample, six a pixel at full colour (4:4:4), three at halved
// colour (4:2:0), so that a 24-megapixel photo takes 144 MB at most; whole pictures for the image control take
// three bytes a pixel more. libjpeg-turbo keeps no backing store on disk: a picture that needs more fails with
// its "Backing store not supported", which is the picture's error.
constexpr long MaxLibraryMemory = 256L << 20;

}  // namespace

void JpegReading::DecompressDeleter::operator()(jpeg_decompress_struct* info) const
{
    // Releases everything the library allocated for the record; it reports no errors.
    jpeg_destroy_decompress(info);
    delete info;
}

JpegReading::JpegReading() : DecompressInfo(new jpeg_decompress_struct{})
{
    JpegInstallErrorManager(&ErrorMgr);
    DecompressInfo->err = &ErrorMgr.Library;
    Check(JpegCreateDecompress(DecompressInfo.get()));
    DecompressInfo->mem->max_memory_to_use = MaxLibraryMemory;
    ErrorMgr.Library.trace_level = 0;
    ErrorMgr.Library.addon_message_table = JpegImageMessages;
    ErrorMgr.Library.first_addon_message = 1000;
    ErrorMgr.Library.last_addon_message = 1005;
}

JpegReading::~JpegReading()
{
    // The file first, then the record with all the memory of the decode.
    SourceFile.reset();
    DecompressInfo.reset();
}

void JpegReading::Start(const AnsiString& fileName, bool wholeImage)
{
    jpeg_decompress_struct* info = DecompressInfo.get();
    OpenSource(fileName);
    Check(JpegStdioSource(info, SourceFile.get()));
    Check(JpegReadHeader(info));
    CheckPicturePixels(info->image_width, info->image_height);
    PrepareRows(wholeImage);
    Memory.emplace(MemoryNeeded(wholeImage));
    Check(JpegStartDecompress(info));
}

// What libjpeg takes for the picture beyond its small tables: the coefficients of a picture of several scans,
// sixteen rows for the upsampling and colour conversion, and the whole picture when asked; no more than it may
// take.
std::uint64_t JpegReading::MemoryNeeded(bool wholeImage)
{
    const jpeg_decompress_struct& info = *DecompressInfo;
    int multipleScans = 0;
    Check(JpegHasMultipleScans(DecompressInfo.get(), &multipleScans));
    std::uint64_t coefficients = 0;
    if (multipleScans)
        for (int i = 0; i < info.num_components; ++i)
            coefficients += std::uint64_t{info.comp_info[i].width_in_blocks} * info.comp_info[i].height_in_blocks *
                            DCTSIZE2 * sizeof(JCOEF);
    const std::uint64_t rows = std::uint64_t{RowWidth} * (16 + (wholeImage ? info.output_height : 0));
    return std::min<std::uint64_t>(coefficients + rows, MaxLibraryMemory);
}

void JpegReading::ReadRow(JDIMENSION row)
{
    jpeg_decompress_struct* info = DecompressInfo.get();
    // The rows passed over are still entropy-decoded, so damage in them fails the picture as before; only a
    // skip to the very end would not read them, and `row` always lies before it.
    if (row > info->output_scanline && SkippingKeepsRows(*info))
        Check(JpegSkipScanlines(info, row - info->output_scanline));
    while (info->output_scanline <= row)
        ReadNextRow();
}

void JpegReading::ReadNextRow()
{
    JDIMENSION linesRead = 0;
    Check(JpegReadScanlines(DecompressInfo.get(), RowBuffer, RowBufferHeight, &linesRead));
    if (linesRead == 1 && WholeImage)
        StoreRow();
}

void JpegReading::OpenSource(const AnsiString& fileName)
{
    SourceFile.reset(std::fopen(fileName.c_str(), "rb"));
    if (!SourceFile)
        Raise(MsgCannotOpen, fileName.c_str());
}

// Decides the row layout from the header and takes the memory for one decoded row and, when asked, for the
// whole picture.
void JpegReading::PrepareRows(bool wholeImage)
{
    jpeg_decompress_struct* info = DecompressInfo.get();
    if (info->out_color_space == JCS_GRAYSCALE)
        ColorRows = false;
    else if (info->out_color_space == JCS_RGB)
        ColorRows = true;
    else
        Raise(MsgNotGreyOrRgb);
    Check(JpegCalcOutputDimensions(info));
    DataWidth = info->output_width * static_cast<std::uint32_t>(info->output_components);
    RowWidth = (DataWidth + 3) / 4 * 4;
    PadBytes = static_cast<std::int32_t>(RowWidth - DataWidth);
    if (wholeImage) {
        Check(JpegRequestWholeImage(info, RowWidth, info->output_height, &WholeImage));
        if (!WholeImage)
            Raise(MsgNoImageArray);
    }
    NextRow = 0;
    Check(JpegAllocRows(info, RowWidth, 1, &RowBuffer));
    if (!RowBuffer)
        Raise(MsgNoImageArray);
    RowBufferHeight = 1;
}

// Copies the decoded row into the whole image, red, green, blue turned into blue, green, red.
void JpegReading::StoreRow()
{
    const JSAMPLE* source = RowBuffer[0];
    JSAMPLE* target = WholeImageRow(NextRow++, true);
    const JDIMENSION width = DecompressInfo->output_width;
    if (ColorRows) {
        for (JDIMENSION x = 0; x < width; ++x, source += 3, target += 3) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    } else {
        std::copy(source, source + width, target);
        target += width;
    }
    std::fill(target, target + PadBytes, JSAMPLE{0});
}

JSAMPROW JpegReading::WholeImageRow(JDIMENSION row, bool writable)
{
    JSAMPROW result = nullptr;
    Check(JpegAccessRow(DecompressInfo.get(), WholeImage, row, writable ? TRUE : FALSE, &result));
    return result;
}

void JpegReading::Finish()
{
    Check(JpegFinishDecompress(DecompressInfo.get()));
    SourceFile.reset();
}

void JpegReading::Check(int succeeded)
{
    if (!succeeded)
        throw Exception(ErrorMgr.Message);
}

void JpegReading::Raise(int code, const char* text)
{
    JpegRaise(DecompressInfo.get(), code, text);
    throw Exception(ErrorMgr.Message);
}

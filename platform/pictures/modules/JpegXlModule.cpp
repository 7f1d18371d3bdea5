// The painting of JPEG XL pictures on libjxl, the module "jpegxl" (platform/pictures/JpegXlDecoder.h).
#include <jxl/decode.h>
#include <jxl/decode_cxx.h>
#include <jxl/resizable_parallel_runner.h>
#include <jxl/resizable_parallel_runner_cxx.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/pictures/DecoderModule.h"
#include "platform/pictures/JpegXlThreads.h"
#include "platform/pictures/PictureFileBytes.h"
#include "platform/pictures/PictureLimits.h"
#include "platform/pictures/PictureMemory.h"
#include "platform/pictures/RgbaRows.h"

namespace {

// Eight-bit red, green, blue, alpha, rows packed.
constexpr JxlPixelFormat Rgba8 = {4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};

[[noreturn]] void RaiseStop(const AnsiString& fileName, JxlDecoderStatus status)
{
    throw Exception(Format("JPEG XL file %s could not be decoded: %s", fileName.c_str(),
                           status == JXL_DEC_NEED_MORE_INPUT ? "the file ends before its picture does"
                                                             : "libjxl found its data broken (JXL_DEC_ERROR)"));
}

// Raises every error.
void PaintJxl(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    const LargeBuffer bytes = ReadPictureFile(fileName, "JPEG XL");
    // The runner decodes on the calling thread alone until it is given its threads, once the picture's memory
    // is granted: a decode that waits for its share holds no cores. It outlives the decoder that calls it.
    const JxlResizableParallelRunnerPtr runner = JxlResizableParallelRunnerMake(nullptr);
    const JxlDecoderPtr decoder = JxlDecoderMake(nullptr);
    if (!decoder || !runner ||
        JxlDecoderSetParallelRunner(decoder.get(), JxlResizableParallelRunner, runner.get()) != JXL_DEC_SUCCESS ||
        JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS ||
        JxlDecoderSetInput(decoder.get(), bytes.Data(), bytes.Size()) != JXL_DEC_SUCCESS)
        throw Exception(Format("No memory left for reading the JPEG XL file %s", fileName.c_str()));
    JxlDecoderCloseInput(decoder.get());
    std::optional<PictureMemoryHold> memory;
    std::optional<JpegXlDecodeThreads> threads;
    LargeBuffer rgba;
    int width = 0;
    int height = 0;
    for (;;) {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
        if (status == JXL_DEC_BASIC_INFO) {
            JxlBasicInfo info;
            if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS)
                RaiseStop(fileName, JXL_DEC_ERROR);
            // The size is told as stored; libjxl turns the picture upright, which swaps it for a quarter turn.
            const bool turned = info.orientation >= JXL_ORIENT_TRANSPOSE;
            const std::uint32_t uprightWidth = turned ? info.ysize : info.xsize;
            const std::uint32_t uprightHeight = turned ? info.xsize : info.ysize;
            CheckPicturePixels(uprightWidth, uprightHeight);
            // libjxl's own planes of floating-point samples, and the decoded picture of four bytes a pixel.
            memory.emplace(std::uint64_t{16} * uprightWidth * uprightHeight);
            threads.emplace(std::uint64_t{uprightWidth} * uprightHeight);
            JxlResizableParallelRunnerSetThreads(runner.get(), threads->Count());
            width = static_cast<int>(uprightWidth);
            height = static_cast<int>(uprightHeight);
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            std::size_t size = 0;
            if (JxlDecoderImageOutBufferSize(decoder.get(), &Rgba8, &size) != JXL_DEC_SUCCESS ||
                size != std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
                RaiseStop(fileName, JXL_DEC_ERROR);
            rgba = LargeBuffer(size);
            if (JxlDecoderSetImageOutBuffer(decoder.get(), &Rgba8, rgba.Data(), rgba.Size()) != JXL_DEC_SUCCESS)
                RaiseStop(fileName, JXL_DEC_ERROR);
        } else if (status == JXL_DEC_FULL_IMAGE) {
            // The first frame is the picture.
            break;
        } else {
            RaiseStop(fileName, status);
        }
    }
    PaintRgbaPicture(rgba.Data(), std::size_t{4} * static_cast<std::size_t>(width), width, height, target, plan,
                     background);
}

}  // namespace

PULVANE_DECODER_MODULE(PaintJxl);

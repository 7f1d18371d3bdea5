#include "platform/pictures/JpegErrorGuard.h"

#include <string.h>

static struct JpegErrorManager* ManagerOf(j_common_ptr info) { return (struct JpegErrorManager*)info->err; }

// Replaces the library's printing: the standard error_exit and emit_message call this for every error and
// for the first warning, so both end the library call with the message kept for the caller.
static void RaiseJpegMessage(j_common_ptr info)
{
    struct JpegErrorManager* manager = ManagerOf(info);
    (*manager->Library.format_message)(info, manager->Message);
    longjmp(manager->JumpBack, 1);
}

void JpegInstallErrorManager(struct JpegErrorManager* manager)
{
    jpeg_std_error(&manager->Library);
    manager->Library.output_message = RaiseJpegMessage;
    manager->Message[0] = '\0';
}

// setjmp must run in the frame that the jump returns to, so the guard is a macro that makes up the whole
// body of each function below: 0 when the library raised an error, 1 after the call returned.
#define GUARDED_CALL(info, call)                                                                                       \
    do {                                                                                                               \
        if (setjmp(ManagerOf((j_common_ptr)(info))->JumpBack) != 0)                                                    \
            return 0;                                                                                                  \
        call;                                                                                                          \
        return 1;                                                                                                      \
    } while (0)

int JpegCreateDecompress(j_decompress_ptr info) { GUARDED_CALL(info, jpeg_create_decompress(info)); }

int JpegStdioSource(j_decompress_ptr info, FILE* file) { GUARDED_CALL(info, jpeg_stdio_src(info, file)); }

int JpegReadHeader(j_decompress_ptr info) { GUARDED_CALL(info, jpeg_read_header(info, TRUE)); }

int JpegCalcOutputDimensions(j_decompress_ptr info) { GUARDED_CALL(info, jpeg_calc_output_dimensions(info)); }

int JpegHasMultipleScans(j_decompress_ptr info, int* multipleScans)
{
    GUARDED_CALL(info, *multipleScans = jpeg_has_multiple_scans(info));
}

int JpegRequestWholeImage(j_decompress_ptr info, JDIMENSION rowBytes, JDIMENSION rows, jvirt_sarray_ptr* image)
{
    GUARDED_CALL(info,
                 *image = (*info->mem->request_virt_sarray)((j_common_ptr)info, JPOOL_IMAGE, FALSE, rowBytes, rows, 1));
}

int JpegAllocRows(j_decompress_ptr info, JDIMENSION rowBytes, JDIMENSION rows, JSAMPARRAY* buffer)
{
    GUARDED_CALL(info, *buffer = (*info->mem->alloc_sarray)((j_common_ptr)info, JPOOL_IMAGE, rowBytes, rows));
}

int JpegStartDecompress(j_decompress_ptr info) { GUARDED_CALL(info, jpeg_start_decompress(info)); }

int JpegReadScanlines(j_decompress_ptr info, JSAMPARRAY buffer, JDIMENSION maxLines, JDIMENSION* linesRead)
{
    GUARDED_CALL(info, *linesRead = jpeg_read_scanlines(info, buffer, maxLines));
}

int JpegSkipScanlines(j_decompress_ptr info, JDIMENSION lines) { GUARDED_CALL(info, jpeg_skip_scanlines(info, lines)); }

int JpegAccessRow(j_decompress_ptr info, jvirt_sarray_ptr image, JDIMENSION row, boolean writable, JSAMPROW* result)
{
    GUARDED_CALL(info, *result = (*info->mem->access_virt_sarray)((j_common_ptr)info, image, row, 1, writable)[0]);
}

int JpegFinishDecompress(j_decompress_ptr info) { GUARDED_CALL(info, jpeg_finish_decompress(info)); }

static void RaiseError(j_decompress_ptr info, int code, const char* text)
{
    info->err->msg_code = code;
    if (text != NULL) {
        // The library's own string errors copy JMSG_STR_PARM_MAX characters and may leave the parameter
        // without its terminating zero; one character less keeps formatting inside the buffer.
        strncpy(info->err->msg_parm.s, text, JMSG_STR_PARM_MAX - 1);
        info->err->msg_parm.s[JMSG_STR_PARM_MAX - 1] = '\0';
    }
    (*info->err->error_exit)((j_common_ptr)info);
}

int JpegRaise(j_decompress_ptr info, int code, const char* text) { GUARDED_CALL(info, RaiseError(info, code, text)); }

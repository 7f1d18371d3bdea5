#pragma once
// libjpeg reports errors by calling back into its error manager and never returns from a fatal one. Every
// library call that can report one goes through one of these C functions: each sets a jump point, makes
// one library call and returns 1, or returns 0 after the error manager has jumped back with the message in
// `Message`. No C++ frame ever lies between the jump point and the library, so the jump skips no C++ object.
#include <setjmp.h>
#include <stdio.h>

#include <jpeglib.h>

#ifdef __cplusplus
extern "C" {
#endif

// The library's error manager, extended as the library's own example does: the library sees only `Library`.
struct JpegErrorManager {
    struct jpeg_error_mgr Library;
    jmp_buf JumpBack;
    char Message[JMSG_LENGTH_MAX];
};

// Standard handlers, except that every message that would be printed (errors and the first warning of a
// picture) is formatted into `Message` and aborts the library call in progress.
void JpegInstallErrorManager(struct JpegErrorManager* manager);

int JpegCreateDecompress(j_decompress_ptr info);
int JpegStdioSource(j_decompress_ptr info, FILE* file);
int JpegReadHeader(j_decompress_ptr info);
int JpegCalcOutputDimensions(j_decompress_ptr info);
int JpegHasMultipleScans(j_decompress_ptr info, int* multipleScans);
int JpegRequestWholeImage(j_decompress_ptr info, JDIMENSION rowBytes, JDIMENSION rows, jvirt_sarray_ptr* image);
int JpegAllocRows(j_decompress_ptr info, JDIMENSION rowBytes, JDIMENSION rows, JSAMPARRAY* buffer);
int JpegStartDecompress(j_decompress_ptr info);
int JpegReadScanlines(j_decompress_ptr info, JSAMPARRAY buffer, JDIMENSION maxLines, JDIMENSION* linesRead);
int JpegSkipScanlines(j_decompress_ptr info, JDIMENSION lines);
int JpegAccessRow(j_decompress_ptr info, jvirt_sarray_ptr image, JDIMENSION row, boolean writable, JSAMPROW* result);
int JpegFinishDecompress(j_decompress_ptr info);

// Raises `code` through the error manager's error_exit, with `text` (may be null) as the message's string
// parameter, cut so that it always ends inside the parameter's buffer. Always returns 0.
int JpegRaise(j_decompress_ptr info, int code, const char* text);

#ifdef __cplusplus
}
#endif

// Every broken input is also a line of the program's log, which goes to the C stream stderr, and the picture
// libraries write their own complaints there too: millions of lines in an hour. libFuzzer keeps a stream of its
// own on the same descriptor and the sanitizers write to the descriptor itself, so pointing the C stream
// elsewhere silences the rest alone. libFuzzer calls this once before the first input; the replay of a corpus
// in the test builds does not, and keeps the log.
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (std::FILE* nowhere = std::fopen("/dev/null", "w"))
        stderr = nowhere;
    return 0;
}

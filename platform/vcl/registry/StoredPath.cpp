/*
 * Converts paths between plain and doubled-backslash form, one byte at a time.
 */
#include "platform/vcl/registry/StoredPath.h"

AnsiString StoredFormOfPath(const AnsiString& path)
{
    AnsiString stored;
    for (const char c : path) {
        stored += c;
        if (c == '\\')
            stored += c;
    }
    return stored;
}

AnsiString PathOfStoredForm(const AnsiString& stored)
{
    AnsiString path;
    for (std::size_t at = 0; at < stored.size(); ++at) {
        path += stored[at];
        // A lone backslash is kept as it is; three in a row become two.
        if (stored[at] == '\\' && at + 1 < stored.size() && stored[at + 1] == '\\')
            ++at;
    }
    return path;
}

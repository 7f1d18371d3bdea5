/*
 * Cuts the last part off a path; one without a slash comes back whole.
 */
#include "app/ProgramFolder.h"

AnsiString FolderOfPath(const AnsiString& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == AnsiString::npos)
        return path;
    return slash == 0 ? AnsiString("/") : path.substr(0, slash);
}

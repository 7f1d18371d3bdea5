#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/FileDescriptor.h"

class TBitmap;

// The copies of the wallpaper that desktops read themselves live in the user's data folder,
// $XDG_DATA_HOME/pulvane (~/.local/share/pulvane by default), where no cache cleaner takes the picture a
// desktop shows: they are made again from "tapeta.bmp" at every change, and the program's own folder keeps
// only its pictures and "tapeta.bmp". Older versions kept them in the cache folder, $XDG_CACHE_HOME/pulvane.

// Writes `picture` as a PNG, whole or not at all, under a name the folder has not held before
// ("wallpaper-" and sixteen hexadecimal digits) and returns its absolute path. Raises Exception when the
// folder cannot be told or made, or the file cannot be written.
std::string WriteFreshCopy(const TBitmap& picture);

// The same for the wallpaper of one of several monitors, named by it so that a user can tell which: "wallpaper-",
// the monitor's name (its letters other than ASCII letters, digits, '.', '_' and '-' as '_'), "-", sixteen
// hexadecimal digits.
std::string WriteMonitorCopy(const TBitmap& picture, const std::string& monitor);

// The monitor's newest copy (WriteMonitorCopy), the wallpaper it shows; none where the folder holds none.
std::optional<std::string> LatestMonitorCopy(const std::string& monitor);

// Whether the folder holds a copy of any monitor's wallpaper: only then can a monitor beside the primary show
// one of its own.
bool AnyMonitorCopies();

// Removes every copy in the folder but `current`, the one the desktop shows now, the temporaries that
// writes of copies killed midway left there, and the copies that older versions left in the cache folder.
// Waits for a change of another copy of the program under way (CopiesChange).
void RemoveCopiesExcept(const std::string& current);
// The same keeping every one of `current`, those the monitors show now.
void RemoveCopiesExcept(const std::vector<std::string>& current);

// A change of the desktop's wallpaper as one step: while it lasts, the data folder's lock is held alone, so
// that no other copy of the program writes or removes a copy there. Each change writes its copies, tells the
// desktop and removes the copies before them within it, and so the copies the desktop was last told of,
// whichever copy of the program told it, are always there: a change that waited for the lock removes them
// only once it has told the desktop of its own. The desktop's tool runs within it (its time limit bounds it).
class CopiesChange {
public:
    // Makes the folder where it is missing; raises Exception when it cannot. Where the folder cannot be
    // locked (a file system without locks), the change goes on as one without the lock.
    CopiesChange();
    CopiesChange(const CopiesChange&) = delete;
    CopiesChange& operator=(const CopiesChange&) = delete;

    // WriteFreshCopy and WriteMonitorCopy within the step.
    std::string WriteFreshCopy(const TBitmap& picture) const;
    std::string WriteMonitorCopy(const TBitmap& picture, const std::string& monitor) const;
    // RemoveCopiesExcept within the step.
    void RemoveCopiesExcept(const std::vector<std::string>& current) const;

private:
    FileDescriptor lock_;
};

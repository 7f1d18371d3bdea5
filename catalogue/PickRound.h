#pragma once
#include <functional>
#include <random>
#include <vector>

#include "platform/base/SysUtils.h"

// The user's state file of the picture folder (an absolute path): one file per folder in "pulvane" in the
// user's state folder (platform/base/UserFolders.h), named by a hash of the folder's path, which the file
// also holds to tell it from another's; empty when there is no home to name it from.
AnsiString UserPickRoundFile(const AnsiString& pictureFolder);

// Of the pictures a change has left for a monitor (`pool`, never empty), those it is to choose from: for a monitor
// beside the primary, those of its shape. An empty rule, or one that takes none, leaves the whole pool.
using MonitorRule = std::function<std::vector<AnsiString>(const std::vector<AnsiString>& pool)>;

// The automatic change's round through the pictures of a folder, kept between runs in a state file: each pick
// is at random among the pictures the round has not given yet, so that every picture comes once before any
// comes again, and a new round never begins with a picture of the last change while another one is there.
// Pictures added to the folder join the round under way; pictures gone from it leave it. A state file that is
// missing, damaged or another folder's means a new round, and one that cannot be written leaves the pick as it
// is: nothing here is ever reported, so that the round can never stop a change.
class PickRound {
public:
    // The round kept in the state file for the folder; an empty file name keeps nothing.
    PickRound(AnsiString stateFile, AnsiString pictureFolder);

    // A picture for each of `monitors` (their rules, the primary's first) at one change, from `pictures` (the names
    // of the folder's pictures that can be shown), remembered together in the state file as the round's and as the
    // last change; none when `pictures` is empty. Each monitor gets, of the pictures its
    // rule takes from those no other monitor of the change got (from all, where every one was given out), one the
    // round has not given yet wherever there is one, else one it gave but not at the last change, where there is
    // one. Monitors with a rule choose before those without, so that a monitor that takes any picture never takes
    // the one another needs. Where every picture was given, a new round begins.
    std::vector<AnsiString> Pick(const std::vector<AnsiString>& pictures, const std::vector<MonitorRule>& monitors,
                                 std::mt19937_64& random);
    // The picture the user chose for the primary: given in the round and shown by the last change, whose other
    // monitors keep theirs.
    void Record(const AnsiString& picture);

private:
    void Write() const;

    AnsiString stateFile_;
    AnsiString pictureFolder_;
    // The pictures of the last change, the primary's first, and those the round under way has given, each once,
    // in the order given.
    std::vector<AnsiString> lastChange_;
    std::vector<AnsiString> given_;
};

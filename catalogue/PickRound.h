#pragma once
#include <cstddef>
#include <random>
#include <vector>

#include "platform/base/SysUtils.h"

// The user's state file of the picture folder (an absolute path): one file per folder in "pulvane" in the
// user's state folder (platform/base/UserFolders.h), named by a hash of the folder's path, which the file
// also holds to tell it from another's; empty when there is no home to name it from.
AnsiString UserPickRoundFile(const AnsiString& pictureFolder);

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

    // The next picture of the round among `pictures` (the names of the folder's pictures that can be shown),
    // remembered in the state file; empty when there is none.
    AnsiString PickOne(const std::vector<AnsiString>& pictures, std::mt19937_64& random);
    // `count` pictures for one change (one for each monitor), each the next of the round and all of them
    // distinct while the folder has as many, remembered together as the last change; none when `pictures` is
    // empty. Where the folder has fewer, a new round supplies the rest, none of them twice in a row.
    std::vector<AnsiString> Pick(const std::vector<AnsiString>& pictures, std::size_t count, std::mt19937_64& random);

private:
    void Write() const;

    AnsiString stateFile_;
    AnsiString pictureFolder_;
    // The pictures of the last change, and those the round under way has given, in the order given.
    std::vector<AnsiString> lastChange_;
    std::vector<AnsiString> given_;
};

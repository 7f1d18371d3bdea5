#pragma once
#include <string>
#include <vector>

// Programs that stand in for a desktop's tools: shell scripts in a folder of their own (put it first, or
// alone, on PATH). Each records its call, its name and then its arguments one per line, prints the answer
// the test gave it and exits with the status the test gave it (0 unless told).
class StandInTools {
public:
    explicit StandInTools(std::string folder);

    const std::string& Folder() const { return folder_; }
    void Add(const std::string& tool) const;
    // What `tool` prints when its last argument is `lastArgument`; with an empty one, for any other call.
    void Answer(const std::string& tool, const std::string& lastArgument, const std::string& text) const;
    void ExitWith(const std::string& tool, int status) const;
    // Every call so far in order: the tool's name, then its arguments.
    std::vector<std::vector<std::string>> Calls() const;

private:
    std::string folder_;
};

/*
 * Writes one and the same shell script under each tool's name and exchanges data with it through
 * files in a single folder. The script takes folder and name from its own path, appends its call
 * to the record and looks up what to print and which status to exit with; Calls reads the record
 * back.
 */
#include "tests/desktop/StandInTools.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

// Only shell built-ins: PATH may hold nothing but the stand-ins.
constexpr char Script[] = R"(#!/bin/sh
here=${0%/*}
name=${0##*/}
{
  printf '%s\n' "$name"
  for argument in "$@"; do printf '%s\n' "$argument"; done
  printf '\n'
} >> "$here/calls"
last=
for last in "$@"; do :; done
for answer in "$here/answers/$name $last" "$here/answers/$name "; do
  if [ -f "$answer" ]; then
    while IFS= read -r line; do printf '%s\n' "$line"; done < "$answer"
    break
  fi
done
status=0
if [ -f "$here/answers/$name.status" ]; then read -r status < "$here/answers/$name.status"; fi
exit "$status"
)";

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

StandInTools::StandInTools(std::string folder) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_ + "/answers");
}

void StandInTools::Add(const std::string& tool) const
{
    const std::string path = folder_ + "/" + tool;
    WriteText(path, Script);
    // The stream creates the file without execute permission, and the tool could not be run
    // without it.
    chmod(path.c_str(), 0755);
}

void StandInTools::Answer(const std::string& tool, const std::string& lastArgument, const std::string& text) const
{
    // An empty last argument leaves a file name that ends in a space, which the script tries
    // second.
    WriteText(folder_ + "/answers/" + tool + " " + lastArgument, text);
}

void StandInTools::ExitWith(const std::string& tool, int status) const
{
    WriteText(folder_ + "/answers/" + tool + ".status", std::to_string(status) + "\n");
}

std::vector<std::vector<std::string>> StandInTools::Calls() const
{
    std::vector<std::vector<std::string>> calls;
    // Before the first call there is no such file: the loop reads nothing and the result is empty.
    std::ifstream record(folder_ + "/calls");
    std::vector<std::string> call;
    for (std::string line; std::getline(record, line);) {
        if (!line.empty()) {
            call.push_back(line);
        } else {
            // The empty line that the script prints after the arguments closes the call.
            calls.push_back(call);
            call.clear();
        }
    }
    return calls;
}

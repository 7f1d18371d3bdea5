#include "platform/desktop/SwayPathWord.h"

#include <gtest/gtest.h>
#include <wordexp.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace {

struct WordFreer {
    void operator()(wordexp_t* words) const { wordfree(words); }
};

// What sway's last step, the shell's word expansion, makes of `word`. Command substitution is refused
// here, so that a word that would run one fails instead of running it.
std::vector<std::string> Expanded(const std::string& word)
{
    wordexp_t words{};
    const int failure = wordexp(word.c_str(), &words, WRDE_NOCMD | WRDE_UNDEF);
    const std::unique_ptr<wordexp_t, WordFreer> held(&words);
    if (failure != 0)
        return {"wordexp failed with " + std::to_string(failure)};
    return {words.we_wordv, words.we_wordv + words.we_wordc};
}

TEST(SwayPathWord, ExpandsToThePathItselfWhateverItHolds)
{
    const std::string paths[] = {
        "/home/ala/.cache/pulvane/wallpaper-Ab3x9Z.png",
        "/Tapety 'moje' \"nowe\" 100% Żółć/x.png",
        "/two  spaces/x.png",
        "/$HOME/${X}/$(touch /tmp/pwned)/`id`/x.png",
        "/a,b;c/[x]*?/{a,b}/~user/x.png",
        "/back\\slash/'/\"/\\$mod/\\\\$mod/x\\",
        "/|&<>()!#=:@^/x.png",
    };
    for (const std::string& path : paths) {
        const std::optional<std::string> word = SwayPathWord(path);
        ASSERT_TRUE(word) << path;
        EXPECT_EQ(Expanded(*word), std::vector<std::string>{path}) << *word;
        // sway marks a double space itself before expanding, and strips quotes from a word that starts
        // with one.
        EXPECT_EQ(word->find("  "), std::string::npos) << *word;
        EXPECT_EQ(word->front(), '/') << *word;
    }
}

// sway's exec hands a word that does not start with a quote unchanged to `sh -c`: the program at the path
// runs, whatever its folder's name holds.
TEST(SwayPathWord, RunsTheProgramAtThePathFromSwaysExec)
{
    const TempFolder folder;
    const std::string ran = folder.PathOf("ran");
    for (const std::string name : {"Ola's pictures", "two  spaces $HOME", "back\\slash \"quoted\""}) {
        const std::string program = folder.PathOf(name) + "/pulvane";
        std::filesystem::create_directory(folder.PathOf(name));
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$0\" > '" << ran << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        std::filesystem::remove(ran);
        const std::optional<std::string> word = SwayPathWord(program);
        ASSERT_TRUE(word) << program;
        EXPECT_EQ(RunProgram({"sh", "-c", *word}).ExitCode, 0) << *word;
        std::ifstream file(ran);
        std::string line;
        std::getline(file, line);
        EXPECT_EQ(line, program) << *word;
    }
}

TEST(SwayPathWord, APathWithAControlCharacterCannotBeWritten)
{
    for (const std::string path : {"/new\nline/x.png", "/tab\tx.png", "/delete\x7f.png"})
        EXPECT_FALSE(SwayPathWord(path)) << path;
}

}  // namespace

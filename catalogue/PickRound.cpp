#include "catalogue/PickRound.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "catalogue/Checksum.h"
#include "platform/base/FileReplace.h"
#include "platform/base/UserFolders.h"

namespace {

namespace fs = std::filesystem;

// The state file: this line, the checksum of the rest in hexadecimal on a line of its own, then the folder, the
// pictures of the last change and those the round has given, each list after its length. Every text is its
// length in bytes, a colon and the text, so that a name may hold any character, a line break included.
constexpr std::string_view Magic = "Pulvane pick round 1\n";
// Far above any real folder's state, so that a damaged file is refused before it is read whole.
constexpr std::uintmax_t LargestFile = 64 << 20;

std::string ChecksumText(std::string_view bytes)
{
    Checksum sum;
    sum.Add(bytes.data(), bytes.size());
    return Format("%016llx\n", static_cast<unsigned long long>(sum.Value()));
}

void AddText(std::string& to, std::string_view text)
{
    to += std::to_string(text.size()) + ":";
    to += text;
    to += '\n';
}

void AddNames(std::string& to, const std::vector<AnsiString>& names)
{
    to += std::to_string(names.size()) + "\n";
    for (const AnsiString& name : names)
        AddText(to, name);
}

// Reads the body of a state file field by field; any field that is not as written makes it fail.
class StateReader {
public:
    explicit StateReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::size_t> Number(char end)
    {
        std::size_t value = 0;
        const auto [after, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc() || after == rest_.data() + rest_.size() || *after != end)
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(after - rest_.data()) + 1);
        return value;
    }
    std::optional<std::string> Text()
    {
        const std::optional<std::size_t> size = Number(':');
        if (!size || *size >= rest_.size() || rest_[*size] != '\n')
            return std::nullopt;
        std::string text(rest_.substr(0, *size));
        rest_.remove_prefix(*size + 1);
        return text;
    }
    std::optional<std::vector<AnsiString>> Names()
    {
        const std::optional<std::size_t> count = Number('\n');
        if (!count || *count > rest_.size())
            return std::nullopt;
        std::vector<AnsiString> names;
        for (std::size_t i = 0; i < *count; ++i) {
            std::optional<std::string> name = Text();
            if (!name)
                return std::nullopt;
            names.push_back(std::move(*name));
        }
        return names;
    }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

std::optional<std::string> WholeFile(const AnsiString& fileName)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fileName, error);
    if (error || size > LargestFile)
        return std::nullopt;
    std::ifstream file(fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof())
        return std::nullopt;
    return bytes;
}

using NameSet = std::unordered_set<std::string_view>;

// The pictures that are in none of the sets, in their order.
std::vector<AnsiString> PicturesOutside(const std::vector<AnsiString>& pictures,
                                        std::initializer_list<const NameSet*> sets)
{
    std::vector<AnsiString> outside;
    for (const AnsiString& picture : pictures)
        if (std::ranges::none_of(sets, [&](const NameSet* set) { return set->contains(picture); }))
            outside.push_back(picture);
    return outside;
}

NameSet SetOf(const std::vector<AnsiString>& names) { return {names.begin(), names.end()}; }

// A picture of the pool (not empty) at random: one the round has not given and the last change did not show,
// else one not given, else one the last change did not show, else any.
AnsiString NextOf(const std::vector<AnsiString>& pool, const NameSet& given, const NameSet& lastChange,
                  std::mt19937_64& random)
{
    const NameSet none;
    std::vector<AnsiString> candidates;
    for (const auto& [first, second] : {std::pair{&given, &lastChange}, std::pair{&given, &none},
                                        std::pair{&lastChange, &none}, std::pair{&none, &none}})
        if (candidates.empty())
            candidates = PicturesOutside(pool, {first, second});
    std::uniform_int_distribution<std::size_t> choice(0, candidates.size() - 1);
    return candidates[choice(random)];
}

}  // namespace

AnsiString UserPickRoundFile(const AnsiString& pictureFolder)
{
    try {
        Checksum hash;
        hash.Add(pictureFolder.data(), pictureFolder.size());
        return (UserStateHome() / "pulvane" / Format("%016llx.round", static_cast<unsigned long long>(hash.Value())))
            .string();
    } catch (const Exception&) {
        return "";
    }
}

PickRound::PickRound(AnsiString stateFile, AnsiString pictureFolder)
    : stateFile_(std::move(stateFile)), pictureFolder_(std::move(pictureFolder))
{
    if (stateFile_.empty())
        return;
    const std::optional<std::string> bytes = WholeFile(stateFile_);
    const std::size_t bodyAt = Magic.size() + ChecksumText("").size();
    if (!bytes || bytes->size() < bodyAt || !bytes->starts_with(Magic))
        return;
    const std::string_view body = std::string_view(*bytes).substr(bodyAt);
    if (std::string_view(*bytes).substr(Magic.size(), bodyAt - Magic.size()) != ChecksumText(body))
        return;
    StateReader reader(body);
    const std::optional<std::string> folder = reader.Text();
    std::optional<std::vector<AnsiString>> lastChange = reader.Names();
    std::optional<std::vector<AnsiString>> given = reader.Names();
    if (folder != pictureFolder_ || !lastChange || !given || !reader.AtEnd())
        return;
    lastChange_ = std::move(*lastChange);
    given_ = std::move(*given);
}

std::vector<AnsiString> PickRound::Pick(const std::vector<AnsiString>& pictures,
                                        const std::vector<MonitorRule>& monitors, std::mt19937_64& random)
{
    if (pictures.empty())
        return {};
    const NameSet present = SetOf(pictures);
    std::erase_if(given_, [&](const AnsiString& name) { return !present.contains(name); });
    const NameSet lastChange = SetOf(lastChange_);
    std::vector<std::size_t> order(monitors.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_partition(order.begin(), order.end(), [&](std::size_t monitor) { return bool(monitors[monitor]); });
    std::vector<AnsiString> picked(monitors.size());
    NameSet pickedNow;
    for (const std::size_t monitor : order) {
        NameSet given = SetOf(given_);
        // Every picture given: a new round.
        if (std::ranges::all_of(pictures, [&](const AnsiString& name) { return given.contains(name); })) {
            given_.clear();
            given.clear();
        }
        std::vector<AnsiString> pool = PicturesOutside(pictures, {&pickedNow});
        // More monitors than pictures: every picture once more before any comes a third time.
        if (pool.empty()) {
            pickedNow.clear();
            pool = pictures;
        }
        if (monitors[monitor]) {
            std::vector<AnsiString> ruled = monitors[monitor](pool);
            if (!ruled.empty())
                pool = std::move(ruled);
        }
        picked[monitor] = NextOf(pool, given, lastChange, random);
        if (!given.contains(picked[monitor]))
            given_.push_back(picked[monitor]);
        pickedNow.insert(picked[monitor]);
    }
    lastChange_ = picked;
    Write();
    return picked;
}

void PickRound::Record(const AnsiString& picture)
{
    if (std::ranges::find(given_, picture) == given_.end())
        given_.push_back(picture);
    if (lastChange_.empty())
        lastChange_.push_back(picture);
    else
        lastChange_.front() = picture;
    Write();
}

void PickRound::Write() const
{
    if (stateFile_.empty())
        return;
    std::string body;
    AddText(body, pictureFolder_);
    AddNames(body, lastChange_);
    AddNames(body, given_);
    std::error_code error;
    fs::create_directories(fs::path(stateFile_).parent_path(), error);
    try {
        ReplaceFileContents(stateFile_, std::string(Magic) + ChecksumText(body) + body);
    } catch (const Exception&) {
        // Unwritten, the round is not kept: the next change begins a new one.
    }
}

// The decoders of HEIF, JPEG XL and SVG live in modules that are opened when a picture of theirs is first
// painted. A file's format is still known without them, as their own libraries would know it, and a module
// that cannot be opened is the picture's error, not the program's end.
#include "platform/pictures/DecoderModules.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jxl/decode.h>
#include <libheif/heif.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/pictures/HeifDecoder.h"
#include "platform/pictures/JpegXlDecoder.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A file type box of the major brand given, cut to `length` bytes.
std::vector<std::uint8_t> FileTypeStart(const std::string& brand, std::size_t length)
{
    // The first string needs its length of 4 because it begins with zero bytes, at which a plain
    // literal would end. It holds the box size, 0x18 = 24: size, type, brand and version of 4
    // bytes each, then two compatible brands of 4.
    std::vector<std::uint8_t> box =
        Bytes(std::string("\0\0\0\x18", 4) + "ftyp" + brand + std::string(4, '\0') + "mif1heic");
    // A length beyond 24 returns the whole box and does not pad it.
    box.resize(std::min(length, box.size()));
    return box;
}

// The expected answer is asked of libheif itself, so the brands may include ones that are not
// HEIF, such as jpeg, or in the wrong case, such as HEIC. The lengths give the whole box, a start
// that ends right after the major brand (4 + 4 + 4 = 12), and one a byte shorter that cuts the
// brand.
TEST(DecoderModules, HeifIsKnownByTheBrandsLibheifTakes)
{
    for (const std::string brand : {"heic", "heix", "hevc", "hevx", "heim", "heis", "hevm", "hevs", "mif1", "msf1",
                                    "avif", "avis", "vvic", "vvis", "evbi", "evbs", "mif2", "isom", "HEIC", "jpeg"})
        for (const std::size_t length : {24, 12, 11}) {
            const std::vector<std::uint8_t> start = FileTypeStart(brand, length);
            const heif_filetype_result libheif = heif_check_filetype(start.data(), static_cast<int>(start.size()));
            // A file that libheif recognises but cannot decode still counts as HEIF, since
            // sniffing only names the format.
            EXPECT_EQ(HeifDecoder.Sniff(start),
                      libheif == heif_filetype_yes_supported || libheif == heif_filetype_yes_unsupported)
                << brand << ", " << length << " bytes";
        }
    std::vector<std::uint8_t> otherBox = FileTypeStart("heic", 24);
    // Byte 7 is the last letter of the box type, so ftyp becomes ftyq while the brand stays a
    // known one.
    otherBox[7] = 'q';
    EXPECT_FALSE(HeifDecoder.Sniff(otherBox));
}

TEST(DecoderModules, JpegXlIsKnownByTheSignaturesLibjxlKnows)
{
    // The length is given because the signature starts with zero bytes.
    const std::string container("\0\0\0\x0CJXL \x0D\x0A\x87\x0A", 12);
    // The starts cover both signatures, bare and followed by more bytes, as well as cut short,
    // with one byte changed, and empty.
    for (const std::string& start :
         {std::string("\xFF\x0A"), std::string("\xFF\x0A\xFA\x11"), std::string("\xFF"), std::string("\xFF\x0B"),
          container, container + std::string("\0\0\0\x14", 4), container.substr(0, 11),
          std::string("\0\0\0\x0CJXM \x0D\x0A\x87\x0A", 12), std::string()}) {
        const std::vector<std::uint8_t> bytes = Bytes(start);
        const JxlSignature libjxl = JxlSignatureCheck(bytes.data(), bytes.size());
        // For a start that is cut short libjxl answers that it needs more bytes. That is neither
        // of the two signatures, so Sniff has to say no.
        EXPECT_EQ(JpegXlDecoder.Sniff(bytes), libjxl == JXL_SIG_CODESTREAM || libjxl == JXL_SIG_CONTAINER)
            << start.size() << " bytes";
    }
}

// A document of 8 x 6 pixels, all red.
constexpr const char* RedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">)"
                               R"(<rect width="8" height="6" fill="#FF0000"/></svg>)";

// Paints the picture one to one. The target gets its size only when the decoder calls the plan
// with the picture's dimensions, so a decoder that fails before that leaves the target empty,
// which the module test relies on.
PaintResult PaintOwnSize(const LoadedDecoder& decoder, const std::string& file, TBitmap& target)
{
    const SamplingPlan plan = [&](int width, int height) {
        target.SetSize(width, height);
        return FittedSampling(width, height, width, height);
    };
    return decoder.Paint(file, target, plan, clWhite);
}

// The program's own module of that name, where the program finds it.
std::filesystem::path OwnModule(const std::string& name)
{
    // The first folder that holds the file wins, and an empty path means that none does.
    for (const std::filesystem::path& folder : ProgramModuleFolders())
        if (std::filesystem::exists(folder / name))
            return folder / name;
    return {};
}

// Each case puts a different obstacle behind the name svg.so, in a folder of its own, and expects
// the same opening words followed by a reason that fits the obstacle.
TEST(DecoderModules, AModuleThatCannotBeOpenedIsThePicturesError)
{
    const TempFolder folder;
    const std::string file = folder.Write("red.svg", Bytes(RedSvg));
    const TempFolder empty;
    const TempFolder broken;
    broken.Write("svg.so", Bytes("no library"));
    // A library, but not a module: libheif, which this test holds already.
    const TempFolder other;
    // dladdr tells which file a loaded function came from, which gives the path of a real shared
    // library without naming a system folder. The link then offers that library under the module's
    // name.
    Dl_info libheif{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&heif_check_filetype), &libheif), 0);
    std::filesystem::create_symlink(libheif.dli_fname, other.PathOf("svg.so"));
    // The program's own module, where any user could have changed it, or put it there.
    const std::filesystem::path built = OwnModule("svg.so");
    // Without the built module the copies below would throw instead of naming what is missing.
    ASSERT_FALSE(built.empty()) << "the program's own svg.so";
    const TempFolder sharedFile;
    // The copy is the real module, so its content gives no cause for refusal and only the
    // permission added next can.
    std::filesystem::copy_file(built, sharedFile.PathOf("svg.so"));
    std::filesystem::permissions(sharedFile.PathOf("svg.so"), std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    const TempFolder sharedFolder;
    std::filesystem::copy_file(built, sharedFolder.PathOf("svg.so"));
    // Here the file keeps the permissions it was copied with and the folder is opened to everyone:
    // whoever may write to a folder can replace the files in it.
    std::filesystem::permissions(sharedFolder.Path(), std::filesystem::perms::all);
    struct Case {
        const char* What;
        // A reference, so the folders above have to outlive the loop, and their files with them.
        const TempFolder& Folder;
        std::string Reason;
    };
    for (const Case& which :
         {Case{"no file", empty, "no svg.so in " + empty.Path()}, Case{"no library", broken, broken.PathOf("svg.so")},
          Case{"another library", other, other.PathOf("svg.so") + " is no decoder module of this program"},
          Case{"a module others may write", sharedFile, sharedFile.PathOf("svg.so") + " is left unopened"},
          Case{"in a folder others may write", sharedFolder, sharedFolder.PathOf("svg.so") + " is left unopened"}}) {
        // A new decoder for each case, so that no outcome of an earlier opening carries over. Its
        // folder list replaces the default one and holds only the case's folder.
        const LoadedDecoder decoder("svg", "SVG",
                                    [&] { return std::vector<std::filesystem::path>{which.Folder.Path()}; });
        TBitmap target;
        const PaintResult result = PaintOwnSize(decoder, file, target);
        EXPECT_FALSE(result.Painted) << which.What;
        ASSERT_TRUE(result.Error) << which.What;
        const std::string message = result.Error->Message;
        // Finding the text at position 0 means that the message starts with it. The reason is
        // looked for anywhere in the message, since it may have more words around it.
        EXPECT_EQ(message.rfind("SVG support is not installed, so " + file + " cannot be read: ", 0), 0U) << message;
        EXPECT_NE(message.find(which.Reason), std::string::npos) << message;
        EXPECT_TRUE(target.Empty()) << which.What;
    }
}

// One decoder is shared by eight threads, none of which has painted with it before, so the first
// opening of the module happens while they compete for it. Every one of them must get a complete
// picture.
TEST(DecoderModules, TheProgramsModuleIsOpenedOnceByThreadsThatPaintAtOnce)
{
    const TempFolder folder;
    const std::string file = folder.Write("red.svg", Bytes(RedSvg));
    const LoadedDecoder decoder("svg", "SVG");
    // Both vectors have their full size before a thread starts, so each thread writes only to its
    // own elements and nothing is moved in memory meanwhile.
    std::vector<TBitmap> targets(8);
    std::vector<PaintResult> results(targets.size());
    {
        // The threads join when this block ends, so the results below are read only after all
        // painting is done.
        std::vector<std::jthread> painters;
        for (std::size_t i = 0; i < targets.size(); ++i)
            painters.emplace_back([&, i] { results[i] = PaintOwnSize(decoder, file, targets[i]); });
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Checked first, so that a failure prints the decoder's own message and not just a wrong
        // size.
        ASSERT_TRUE(results[i].Painted) << (results[i].Error ? results[i].Error->Message : "");
        ASSERT_EQ(targets[i].Width(), 8);
        ASSERT_EQ(targets[i].Height(), 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(targets[i].ScanLine(y)[x], ColorToPixel(clRed)) << x << ", " << y;
    }
}

}  // namespace

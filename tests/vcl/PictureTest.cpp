/*
 * Checks how a picture loads bitmaps from files, how it makes a bitmap on demand, and how
 * components destroy what they own. The load tests write their files into a temporary folder that
 * is made before the test and removed after it. After a failed load they look at the picture's
 * width to see that the old content is still there.
 */
#include "platform/vcl/graphics/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Image.h"

namespace {

class TempFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the folder's, so tests of this suite running at once
        // do not remove each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("pulvane-picture-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

using PictureLoad = TempFolder;

TEST_F(PictureLoad, PicksTheBitmapClassByExtensionWhateverItsCase)
{
    TBitmap saved;
    saved.SetSize(4, 3);
    // Pixel (3, 2) is the far corner of a 4 by 3 bitmap, so mirrored rows or columns would move
    // it.
    saved.Canvas()->SetPixel(3, 2, clRed);
    for (const char* name : {"a.bmp", "b.BMP"}) {
        saved.SaveToFile(PathOf(name));
        TPicture picture;
        picture.LoadFromFile(PathOf(name));
        EXPECT_EQ(picture.Width(), 4) << name;
        EXPECT_EQ(picture.Height(), 3) << name;
        EXPECT_EQ(picture.Bitmap()->Canvas()->Pixels(3, 2), clRed) << name;
    }
}

TEST_F(PictureLoad, AnUnknownExtensionIsRefusedAndThePictureKept)
{
    std::ofstream(PathOf("photo.jpg")) << "whatever";
    std::ofstream(PathOf("noextension")) << "whatever";
    TPicture picture;
    // The size of 2 by 2 marks the old picture; a load that cleared it before failing would change
    // the width.
    picture.Bitmap()->SetSize(2, 2);
    const std::pair<const char*, const char*> cases[] = {
        {"photo.jpg", "Unknown picture file extension (.jpg)"},
        {"noextension", "Unknown picture file extension (.)"},
    };
    for (auto [name, message] : cases) {
        try {
            picture.LoadFromFile(PathOf(name));
            ADD_FAILURE() << name << " was accepted";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, message);
        }
        EXPECT_EQ(picture.Width(), 2);
    }
}

TEST_F(PictureLoad, AMissingOrDamagedBitmapFailsAndKeepsThePicture)
{
    // The text has the two letters a bitmap file begins with but no usable header, so the
    // extension is accepted and the content fails.
    std::ofstream(PathOf("broken.bmp")) << "BM and nothing else";
    TPicture picture;
    picture.Bitmap()->SetSize(2, 2);
    EXPECT_THROW(picture.LoadFromFile(PathOf("missing.bmp")), Exception);
    EXPECT_THROW(picture.LoadFromFile(PathOf("broken.bmp")), Exception);
    EXPECT_EQ(picture.Width(), 2);
}

TEST(Picture, BitmapIsMadeEmptyOnFirstUseAndThenKept)
{
    TImage image(nullptr);
    // Graphic() stays null until Bitmap() is first called; later calls return the same object, so
    // the size set on it is kept.
    EXPECT_EQ(image.Picture()->Graphic(), nullptr);
    TBitmap* bitmap = image.Picture()->Bitmap();
    EXPECT_TRUE(bitmap->Empty());
    bitmap->SetSize(3, 1);
    EXPECT_EQ(image.Picture()->Bitmap(), bitmap);
    EXPECT_EQ(image.Picture()->Width(), 3);
}

// Counts the components alive, to see owners destroy what they own.
struct Counted : TComponent {
    // The counter is held by reference and must outlive the component, because the destructor
    // lowers it.
    explicit Counted(TComponent* owner, int& alive) : TComponent(owner), alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
};

TEST(Component, AnOwnerDestroysWhatItOwnsAndAChildLeavesItsOwner)
{
    int alive = 0;
    {
        Counted owner(nullptr, alive);
        // With the owner already counted, alive rises to 4: first, first's own child and loose
        // follow. The owner counts just its direct components, hence 2. Deleting loose leaves 3
        // alive, and the end of the block destroys the owner and through it first and its child,
        // giving 0.
        auto* first = new Counted(&owner, alive);
        new Counted(first, alive);
        auto* loose = new Counted(&owner, alive);
        EXPECT_EQ(owner.ComponentCount(), 2);
        delete loose;
        EXPECT_EQ(owner.ComponentCount(), 1);
        EXPECT_EQ(owner.Components(0), first);
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace

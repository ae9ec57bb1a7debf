// The program's own description starts with only what its first frame shows:
// the same window, pixel for pixel, as a window whose every picture is
// decoded at once; images prebuilt at build time that are exactly what the
// program would make; and every other picture decoded on its first use.
#include "embedded_description.h"
#include "picture_file.h"
#include "prebuilt_images.h"
#include "rendering.h"
#include "startup_painting.h"
#include "support/pixels.h"
#include "support/session.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

QImage shown(const toolkit::Form& form) {
    return toolkit::renderForm(form).convertToFormat(QImage::Format_ARGB32);
}

TEST(BuiltInStart, ShowsTheWindowThatDecodingEverythingShows) {
    ProgramUnderTest program;
    // The same bytes at another address: every picture decoded at once.
    const toolkit::Bytes copy(app::embeddedDescription().begin(), app::embeddedDescription().end());
    toolkit::Project eager = app::project();
    eager.windowDescription = copy;
    ProgramUnderTest::Fakes fakes;
    toolkit::Session decodedAtOnce(eager, fakes.dialogs(), fakes.messages());
    EXPECT_TRUE(samePixels(shown(program.form()), shown(decodedAtOnce.form()), "the start window"));
    for (const char* key : {"Image5", "Image2", "Image6"}) {
        program.click(key);
        const QPoint p = decodedAtOnce.form().control(key).rectInWindow().center();
        decodedAtOnce.events().press(p, Qt::LeftButton);
        decodedAtOnce.events().release(p, Qt::LeftButton);
    }
    EXPECT_TRUE(samePixels(shown(program.form()), shown(decodedAtOnce.form()), "after B, A, C"));
}

TEST(BuiltInStart, EachPrebuiltImageIsWhatTheProgramWouldMake) {
    const auto description = app::embeddedDescription();
    ASSERT_FALSE(app::prebuiltImages().empty());
    for (const toolkit::PrebuiltImage& image : app::prebuiltImages()) {
        const auto file = description.subspan(image.pictureOffset, image.pictureLength);
        QImage made = toolkit::decodePicture(file, toolkit::pictureFormat(file));
        if (image.control) made = toolkit::stretchedCopy(made, QSize(image.width, image.height));
        const QImage prebuilt = toolkit::unpacked(image);
        const std::string what = image.control
                                     ? std::string("the copy of ") + image.control
                                     : "the picture at " + std::to_string(image.pictureOffset);
        EXPECT_TRUE(samePixels(prebuilt.convertToFormat(QImage::Format_ARGB32),
                               made.convertToFormat(QImage::Format_ARGB32), what));
    }
}

// Packed in as few bytes as keep every pixel: 256 colours still index, one
// more does not; an opaque picture drops its alpha, a transparent one keeps it.
TEST(BuiltInStart, APackedImageUnpacksToTheSamePixels) {
    using Packing = toolkit::PrebuiltImage::Packing;
    const auto image = [](int colours, bool transparent) {
        QImage img(40, 10, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < img.width() * img.height(); ++i) {
            const int c = i % colours;
            img.setPixel(i % img.width(), i / img.width(),
                         transparent && c == 0 ? 0u : qRgb(c % 256, c / 256, 7));
        }
        return img;
    };
    const struct {
        const char* what;
        QImage image;
        Packing packing;
    } cases[] = {
        {"256 colours, one of them transparent", image(256, true), Packing::Indexed},
        {"257 opaque colours", image(257, false), Packing::Opaque},
        {"257 colours, one of them transparent", image(257, true), Packing::Whole},
    };
    for (const auto& c : cases) {
        const toolkit::PackedImage pack = toolkit::packed(c.image);
        EXPECT_EQ(int(pack.packing), int(c.packing)) << c.what;
        const toolkit::PrebuiltImage prebuilt{nullptr, 0, 0, c.image.width(), c.image.height(),
                                              c.image.format(), pack.packing, pack.pixels.data(),
                                              pack.colours.data()};
        EXPECT_TRUE(samePixels(toolkit::unpacked(prebuilt), c.image, c.what));
    }
}

TEST(BuiltInStart, DecodesEachOtherPictureOnItsFirstUse) {
    ProgramUnderTest program;
    (void)shown(program.form()); // the first frame
    for (int face = 26; face <= 51; ++face)
        EXPECT_FALSE(program.control("Image1", face).picture.decoded()) << "pressed face " << face;
    for (int glyph : {2, 7, 39})
        EXPECT_FALSE(program.control("Image4", glyph).picture.decoded()) << "glyph " << glyph;
    EXPECT_FALSE(program.control("Picture2").picture.decoded()) << "the blank canvas";
    EXPECT_FALSE(program.control("Image30").picture.decoded()) << "the backdrop shows its copy";

    const QPoint b = program.control("Image5").rectInWindow().center();
    program.session->events().press(b, Qt::LeftButton);
    (void)shown(program.form());
    EXPECT_TRUE(program.control("Image1", 50).picture.decoded()) << "B's pressed face, drawn";
    program.session->events().release(b, Qt::LeftButton); // writes the foot into slot 0
    (void)shown(program.form());
    EXPECT_TRUE(program.control("Image4", 2).picture.decoded()) << "the foot, drawn";
    EXPECT_EQ(program.control("Image3", 0).picture->size(),
              QSize(program.control("Image3", 0).rectInWindow().size()));
    program.click("Image32"); // Save, cancelled
    EXPECT_TRUE(program.control("Picture2").picture.decoded()) << "Save blanks the canvas with it";
}

} // namespace

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>

#include "appicons.h"
#include "support/tempfolder.h"
#include "widgets/gameicon.h"

namespace kickdeck::artwork {
namespace {

class AppIcons : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "appicons_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }
    static QGuiApplication* app_;
};
QGuiApplication* AppIcons::app_ = nullptr;

QImage straight(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Every size of both icons: square, see-through in the corner a theme
// paints its own background into, solid in the middle, and the editor's
// told apart from the game's.
TEST_F(AppIcons, EverySizeIsASquareCardOnAClearGround) {
    for (const int size : appIconSizes()) {
        SCOPED_TRACE(size);
        const QImage game = drawGameIcon(GameIcon::Game, size);
        const QImage editor = drawGameIcon(GameIcon::Editor, size);
        ASSERT_EQ(game.size(), QSize(size, size));
        EXPECT_TRUE(game.hasAlphaChannel());
        EXPECT_EQ(qAlpha(game.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(game.pixel(size / 2, size / 2)), 255);
        EXPECT_NE(game, editor);
    }
}

// The menu icons and the window icons once came from two drawings and
// looked like two programs; now a written menu icon is, pixel for pixel,
// the window icon of its program at that size.
TEST_F(AppIcons, MenuIconsAreTheWindowIcons) {
    test::TempFolder out;
    const auto written = writeAppIcons(out.path());
    ASSERT_EQ(written.size(), 2 * appIconSizes().size());
    for (const int size : appIconSizes()) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        for (const auto& [which, name] : {std::pair{GameIcon::Game, "kickdeck.png"},
                                          std::pair{GameIcon::Editor, "kickdeckedit.png"}}) {
            SCOPED_TRACE(dim + " " + name);
            const QImage menu(
                QString::fromStdString((out.path() / "hicolor" / dim / "apps" / name).string()));
            ASSERT_FALSE(menu.isNull());
            EXPECT_EQ(straight(menu), straight(drawGameIcon(which, size)));
            if (size <= 64) {
                const QImage window = gameWindowIcon(which).pixmap(QSize(size, size)).toImage();
                EXPECT_EQ(straight(window), straight(menu));
            }
        }
    }
}

} // namespace
} // namespace kickdeck::artwork

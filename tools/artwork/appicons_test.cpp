#include <gtest/gtest.h>

#include <QGuiApplication>

#include "appicons.h"

namespace kickdeck::artwork {
namespace {

// Every size of both icons: square, see-through in the corner a theme
// paints its own background into, solid in the middle, and the editor's
// told apart from the game's.
TEST(AppIcons, EverySizeIsASquareCardOnAClearGround) {
    int argc = 1;
    char name[] = "appicons_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    for (const int size : appIconSizes()) {
        SCOPED_TRACE(size);
        const QImage game = drawAppIcon(AppIcon::Game, size);
        const QImage editor = drawAppIcon(AppIcon::Editor, size);
        ASSERT_EQ(game.size(), QSize(size, size));
        EXPECT_TRUE(game.hasAlphaChannel());
        EXPECT_EQ(qAlpha(game.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(game.pixel(size / 2, size / 2)), 255);
        EXPECT_NE(game, editor);
    }
}

} // namespace
} // namespace kickdeck::artwork

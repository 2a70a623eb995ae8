/*
 * Draws the playing cards and skill cards in two looks, daylight and floodlit, and reports where
 * their lettering stands. drawCard and drawSkillCard each wrap their picture in a callback, and
 * the style's frame picks classicCard or floodlightCard, which paints the card around that
 * callback. The font helpers and text boxes are shared between these painters and the lettering
 * functions, so what is reported matches what is painted. Everything is laid out on a card of 83
 * by 121 units, and the scale only adds pixels.
 */
#include "cardfaces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "canvas.h"

namespace kickdeck::artwork {

// Base colour for bands and rims; the card painters replace it for skill cards and weak chances.
// The grey after the switch is reached only by a value outside the listed ones.
QColor classColour(CardClass c) {
    switch (c) {
    case CardClass::Goal:
        return QColor(24, 64, 214);
    case CardClass::Chance:
        return QColor(0, 206, 232);
    case CardClass::Pass:
        return QColor(255, 222, 0);
    case CardClass::Tackle:
        return QColor(214, 28, 32);
    case CardClass::Other:
        return QColor(36, 170, 64);
    }
    return Qt::gray;
}

QColor classTextColour(CardClass c) {
    return c == CardClass::Goal || c == CardClass::Tackle ? Qt::white : Qt::black;
}

// Built once on the first call and kept for the whole run, so the returned reference stays valid.
// The last number in a row is the count of stars: 3 for goals, 2 for chances, 1 for half chances,
// 0 for the rest. A Chance row with 1 also turns on the paler colours in both painters, so
// changing that number changes more than the stars.
const std::vector<CardFace>& cardFaces() {
    static const std::vector<CardFace> faces = {
        {"Goal1on1Card.gif", CardClass::Goal, "GOAL", "ONE ON ONE", Scene::OneOnOne, 3},
        {"GoalHeaderCard.gif", CardClass::Goal, "GOAL", "FREE HEADER", Scene::FarPostHeader, 3},
        {"GoalOpenCard.gif", CardClass::Goal, "GOAL", "OPEN GOAL", Scene::OpenGoal, 3},
        {"GoalScrambleCard.gif", CardClass::Goal, "GOAL", "SIX-YARD STAB", Scene::Scramble, 3},
        {"ChanceAcuteCard.gif", CardClass::Chance, "CHANCE", "ACUTE ANGLE", Scene::AcuteAngle, 2},
        {"ChanceHeaderCard.gif", CardClass::Chance, "CHANCE", "HEADER", Scene::Header, 2},
        {"ChanceLongshotCard.gif", CardClass::Chance, "CHANCE", "RIFLED SHOT", Scene::EdgeOfBox, 2},
        {"ChanceNormalCard.gif", CardClass::Chance, "CHANCE", "IN THE BOX", Scene::BoxShot, 2},
        {"BChanceFreeKickCard.gif", CardClass::Chance, "HALF CHANCE", "FREE KICK", Scene::FreeKick,
         1},
        {"BChanceHeaderCard.gif", CardClass::Chance, "HALF CHANCE", "HEADED LOB",
         Scene::LoopingHeader, 1},
        {"BChanceLongShotCard.gif", CardClass::Chance, "HALF CHANCE", "LONG RANGE",
         Scene::LongRange, 1},
        {"BChanceNormalCard.gif", CardClass::Chance, "HALF CHANCE", "HALF VOLLEY",
         Scene::HalfVolley, 1},
        {"PassCard.gif", CardClass::Pass, "PASS", "TO FEET", Scene::Pass, 0},
        {"BPassCard.gif", CardClass::Pass, "RISKY PASS", "LONG BALL", Scene::RiskyPass, 0},
        {"PenaltyCard.gif", CardClass::Other, "PENALTY", "SPOT KICK", Scene::Penalty, 0},
        {"InjuryCard.gif", CardClass::Other, "INJURY", "PLAYER DOWN", Scene::Injury, 0},
        {"OffsideCard.gif", CardClass::Other, "OFFSIDE", "FLAG IS UP", Scene::Offside, 0},
        {"RedCard.gif", CardClass::Other, "RED CARD", "SENT OFF", Scene::RedCard, 0},
        {"TackleCard.gif", CardClass::Tackle, "TACKLE", "BALL WON", Scene::Tackle, 0},
        {"TackleRideCard.gif", CardClass::Tackle, "TACKLE", "RIDES IT", Scene::RideTackle, 0},
        {"TackleFoulCard.gif", CardClass::Tackle, "TACKLE", "FOUL GIVEN", Scene::Foul, 0},
        {"EndOfHalfCard.gif", CardClass::Other, "END OF HALF", "THE WHISTLE", Scene::EndOfHalf, 0},
    };
    return faces;
}

namespace {

constexpr int kW = 83, kH = 121;

SceneTheme classicTheme() {
    SceneTheme t;
    t.skyTop = QColor(120, 180, 240);
    t.skyBottom = QColor(200, 228, 250);
    t.stand = QColor(120, 128, 140);
    t.grassLight = QColor(96, 178, 72);
    t.grassDark = QColor(80, 160, 60);
    t.line = QColor(255, 255, 255, 230);
    t.frame = QColor(255, 255, 255);
    t.net = QColor(255, 255, 255, 150);
    t.attack = Kit{QColor(220, 30, 40), QColor(250, 250, 250), QColor(220, 30, 40)};
    t.defend = Kit{QColor(30, 80, 200), QColor(20, 30, 80), QColor(250, 250, 250)};
    t.keeper = Kit{QColor(40, 200, 90), QColor(20, 20, 20), QColor(40, 200, 90)};
    t.referee = Kit{QColor(24, 24, 28), QColor(24, 24, 28), QColor(24, 24, 28)};
    t.referee.outline = QColor(0, 0, 0);
    t.night = false;
    return t;
}

SceneTheme floodlightTheme() {
    SceneTheme t;
    t.skyTop = QColor(4, 6, 20);
    t.skyBottom = QColor(20, 26, 60);
    t.stand = QColor(30, 32, 48);
    t.grassLight = QColor(34, 110, 54);
    t.grassDark = QColor(26, 92, 44);
    t.line = QColor(235, 245, 235, 220);
    t.frame = QColor(245, 248, 255);
    t.net = QColor(220, 230, 255, 130);
    t.attack = Kit{QColor(250, 250, 250), QColor(20, 20, 30), QColor(250, 250, 250)};
    t.attack.outline = QColor(10, 12, 24);
    t.defend = Kit{QColor(250, 120, 20), QColor(250, 120, 20), QColor(30, 30, 30)};
    t.keeper = Kit{QColor(170, 60, 220), QColor(20, 20, 20), QColor(170, 60, 220)};
    t.referee = Kit{QColor(230, 230, 40), QColor(20, 20, 20), QColor(20, 20, 20)};
    t.night = true;
    return t;
}

// right is the centre of the rightmost star, and the row grows to the left. On a daylight goal
// card the three centres lie at x = 74, 67.8 and 61.6. A count of 0 draws nothing.
void pipsAt(QPainter& p, QPointF right, int count, QColor fill, QColor rim) {
    for (int i = 0; i < count; ++i) {
        const QPointF c = right - QPointF(i * 6.2, 0);
        QPainterPath star;
        // Ten points 36 degrees apart, starting straight up: even ones are the tips at radius 2.8,
        // odd ones the notches at 1.2.
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 1.2 : 2.8;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(rim, 0.7));
        p.setBrush(fill);
        p.drawPath(star);
    }
}

// Lettering smaller than these is hard to read on a card lying on the pitch.
constexpr int kMinHeadingPx = 11;
constexpr int kMinCaptionPx = 9;

// The largest size from `size` down to `smallest` at which the text fits.
QFont fitted(Face face, double size, int weight, const QString& text, double width,
             bool italic = false, int smallest = 7) {
    QFont f = artFont(face, size, weight, italic);
    // Stops at smallest even when the text is still too wide, so a caller that needs a fit has to
    // measure again, as fittedHeading does.
    while (QFontMetricsF(f).horizontalAdvance(text) > width && f.pixelSize() > smallest)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// A heading fits its band in the wide face if it can, else in the narrow one.
QFont fittedHeading(Face wide, double size, int weight, const QString& text, double width,
                    bool italic) {
    // The wide face may shrink only to 13, two above the heading minimum. A word that overflows at
    // 15, 14 and 13 starts over in the narrow face at 15 and may go down to 11.
    const QFont f = fitted(wide, size, weight, text, width, italic, kMinHeadingPx + 2);
    if (QFontMetricsF(f).horizontalAdvance(text) <= width)
        return f;
    return fitted(Face::Narrow, size, QFont::Bold, text, width, italic, kMinHeadingPx);
}

// Where each card's lettering stands and in what font.
const QRectF kClassicBand(4, 4, kW - 8, 21);
const QRectF kClassicFoot(4, 96, kW - 8, 20);
const QRectF kFloodWord(5, 77, kW - 10, 22);
const QRectF kFloodCaption(5, 102, kW - 10, 13);

// The 4 units taken off are the 2 at each side that lettering() also trims, which leaves 75 - 4 =
// 71 units for the word.
QFont classicHeadingFont(const QString& word) {
    return fittedHeading(Face::Sans, 15, QFont::Black, word, kClassicBand.width() - 4, false);
}
// artFont rounds 10.5 up, so this tries 11, 10 and 9 pixels, taking 9 whether it fits or not.
QFont classicCaptionFont(const QString& caption) {
    return fitted(Face::Narrow, 10.5, QFont::Bold, caption, kClassicFoot.width() - 4, false,
                  kMinCaptionPx);
}
QFont floodHeadingFont(const QString& word) {
    return fitted(Face::Narrow, 19, QFont::Black, word, kFloodWord.width() - 2, true,
                  kMinHeadingPx);
}
// 8.5 rounds to 9, which is already the caption minimum, so this font never shrinks and a caption
// has to fit by its wording.
QFont floodCaptionFont(const QString& caption) {
    return fitted(Face::Sans, 8.5, QFont::Bold, caption, kFloodCaption.width() - 2, false,
                  kMinCaptionPx);
}

// A poor chance is a chance card in a paler, weaker shade of the class
// colour, so it tells apart from a real chance before its heading is read.
QColor poorChanceBand() {
    return QColor(150, 226, 236);
}
QColor poorChanceRim() {
    return QColor(50, 165, 185);
}

// Daylight cards: a white face, the kind on a band of its class colour, the
// scene framed below and the moment named at the foot.
QImage classicCard(const QString& word, const QString& caption, CardClass cls, int pips,
                   const std::function<void(QPainter&, const QRectF&)>& art, double scale,
                   QColor bandOverride = QColor()) {
    QImage img = blankImage(kW, kH, Qt::transparent, scale); // clear corners: the pitch shows
    QPainter p(&img);
    prepare(p);
    const QRectF card(0.5, 0.5, kW - 1, kH - 1);
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(card, 5, 5);
    const bool poor = cls == CardClass::Chance && pips == 1;
    // An override wins over the weak-chance shade, and that over the class colour. The default
    // QColor() is invalid and so falls through to the other two.
    const QColor band = bandOverride.isValid() ? bandOverride
                        : poor                 ? poorChanceBand()
                                               : classColour(cls);
    const QColor ink = bandOverride.isValid() ? Qt::white
                       : poor                 ? QColor(0, 60, 72)
                                              : classTextColour(cls);
    const QRectF top = kClassicBand;
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, band.lighter(125));
    g.setColorAt(1, band.darker(112));
    p.setPen(QPen(band.darker(160), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(top, 3, 3);
    const QFont f = classicHeadingFont(word);
    p.setPen(ink);
    p.setFont(f);
    p.drawText(top, Qt::AlignCenter, word);

    // Runs from y = 28 to 92, between the band that ends at 25 and the foot that starts at 96.
    const QRectF artBox(5, 28, kW - 10, 64);
    art(p, artBox);
    // The frame goes on after the scene so that it covers the picture's edge, and the stars go on
    // after both.
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(artBox);
    if (pips > 0)
        pipsAt(p, QPointF(artBox.right() - 4, artBox.top() + 4.5), pips, QColor(255, 230, 60),
               QColor(90, 60, 0));

    const QRectF foot = kClassicFoot;
    p.setPen(QPen(band.darker(140), 0.8));
    // Pales the band colour for the foot: pass yellow (255, 222, 0) becomes (255, 246, 184), light
    // enough for the near-black caption.
    p.setBrush(mix(band, Qt::white, 0.72));
    p.drawRoundedRect(foot, 3, 3);
    p.setPen(QColor(20, 20, 24));
    p.setFont(classicCaptionFont(caption));
    p.drawText(foot, Qt::AlignCenter, caption);
    return img;
}

// Floodlit cards: a dark face with a glowing rim in the class colour, the
// night scene on top and the kind lettered large beneath it.
QImage floodlightCard(const QString& word, const QString& caption, CardClass cls, int pips,
                      const std::function<void(QPainter&, const QRectF&)>& art, double scale,
                      QColor rimOverride = QColor()) {
    QImage img = blankImage(kW, kH, Qt::transparent, scale); // clear corners: the pitch shows
    QPainter p(&img);
    prepare(p);
    // Pure blue is too dark to glow on black; the goal rim is lifted a little.
    const QColor rim = rimOverride.isValid()                   ? rimOverride
                       : cls == CardClass::Goal                ? QColor(60, 100, 255)
                       : cls == CardClass::Chance && pips == 1 ? poorChanceRim()
                                                               : classColour(cls);
    const QRectF card(0.5, 0.5, kW - 1, kH - 1);
    QLinearGradient face(0, 0, 0, kH);
    face.setColorAt(0, QColor(18, 22, 36));
    face.setColorAt(1, QColor(6, 8, 14));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(face);
    p.drawRoundedRect(card, 7, 7);
    p.setPen(QPen(rim, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(2, 2, -2, -2), 5.5, 5.5);
    p.setPen(QPen(mix(rim, Qt::white, 0.5), 0.6));
    p.drawRoundedRect(card.adjusted(3.6, 3.6, -3.6, -3.6), 4.5, 4.5);

    const QRectF artBox(6, 6, kW - 12, 70);
    // The clip rounds the corners of scene and fade alike. It has to be undone before the word is
    // drawn, since the scene ends at y = 76 and the word box starts at 77.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(artBox, 4, 4);
    p.setClipPath(clip);
    art(p, artBox);
    // Fade the foot of the scene into the card.
    QLinearGradient fade(0, artBox.bottom() - 16, 0, artBox.bottom());
    // Above the gradient's start the first stop, with alpha 0, carries on, so only the last 16
    // units darken.
    fade.setColorAt(0, QColor(8, 10, 18, 0));
    fade.setColorAt(1, QColor(8, 10, 18, 200));
    p.fillRect(artBox, fade);
    p.restore();
    if (pips > 0)
        pipsAt(p, QPointF(artBox.right() - 4, artBox.top() + 4.5), pips, mix(rim, Qt::white, 0.45),
               QColor(0, 0, 0));

    // The kind, with a glow behind it.
    const QRectF wordBox = kFloodWord;
    const QFont f = floodHeadingFont(word);
    // Widest first, with rims of 3.6, 2.4 and 1.2 units. Each layer is faint at alpha 40, and
    // because they overlap the light grows stronger towards the letters.
    for (int i = 3; i >= 1; --i) {
        QColor glow = rim;
        glow.setAlpha(40);
        outlinedText(p, wordBox, word, f, glow, glow, i * 1.2);
    }
    outlinedText(p, wordBox, word, f, mix(rim, Qt::white, 0.42), QColor(0, 0, 0), 0.8);
    p.setPen(QPen(rim, 1));
    p.drawLine(QPointF(18, 100.5), QPointF(kW - 18, 100.5));
    p.setPen(QColor(200, 206, 220));
    p.setFont(floodCaptionFont(caption));
    p.drawText(kFloodCaption, Qt::AlignCenter, caption);
    return img;
}

// The skill pictures: a row of stars over a player showing his touch.
void skillArt(QPainter& p, const QRectF& box, int level, const SceneTheme& th) {
    p.save();
    p.setClipRect(box);
    // Maps a 100 by 80 drawing space onto the box. The two factors depend on the card, 0.73 by 0.8
    // in daylight and 0.71 by 0.875 floodlit, so shapes come out slightly taller than drawn.
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 80.0);
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(i * 100 / 7.0 - 0.1, 0, 100 / 7.0 + 0.3, 80),
                   i % 2 ? th.grassDark : th.grassLight);
    if (th.night) {
        QRadialGradient pool(QPointF(50, 40), 60);
        pool.setColorAt(0, QColor(255, 255, 230, 60));
        pool.setColorAt(1, QColor(0, 0, 20, 120));
        p.fillRect(QRectF(0, 0, 100, 80), pool);
    }
    // Juggling: more tricks for more skill.
    drawFigure(p, poses::passing(), th.attack, QPointF(40, 76), 0.95);
    // Each level lifts the ball 6 units, from y = 54 at level 0 to 36 at level 3, and also turns
    // its patches.
    drawBall(p, QPointF(62, 54 - level * 6), 3.2, 0.3 + level);
    // The dashed trail ends 2 units above the ball's centre and uses the same level * 6, so the
    // two have to change together. At level 0 the ball has no trail.
    if (level > 0) {
        QPainterPath arc;
        arc.moveTo(50, 70);
        arc.quadTo(58, 40 - level * 6, 62, 52 - level * 6);
        QPen pen(QColor(255, 255, 255, 200), 0.9);
        pen.setDashPattern({2, 1.5});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    }
    // The rating: three places, the earned ones filled.
    for (int i = 0; i < 3; ++i) {
        // The places stand at x = 30, 50 and 70. With level 2 the first two are gold and the third
        // is only a faint star.
        const QPointF c(30 + i * 20, 12);
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 3.4 : 8;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(60, 40, 0), 0.9));
        p.setBrush(i < level ? QColor(255, 214, 40) : QColor(255, 255, 255, 60));
        p.drawPath(star);
    }
    p.restore();
}

} // namespace

// The callback holds references to face and style, which works because the painters call it before
// they return and do not keep it.
QImage drawCard(const CardFace& face, const CardStyle& style, double scale) {
    auto art = [&](QPainter& p, const QRectF& box) { drawScene(p, box, face.scene, style.theme); };
    if (style.frame == CardFrame::Daylight)
        return classicCard(face.word, face.caption, face.cls, face.pips, art, scale);
    return floodlightCard(face.word, face.caption, face.cls, face.pips, art, scale);
}

namespace {

// Indexed directly by the skill level, so callers must pass 0 to 3.
const char* const kSkillCaptions[4] = {"NO STARS", "ONE STAR", "TWO STARS", "THREE STARS"};

QString skillWord(int level) {
    return QStringLiteral("SKILL %1").arg(level);
}

// Gives the word first and the caption second. In both frames the boxes come out 71 units wide,
// the same limit the font helpers fit to, so a caller can measure each text in its font against
// its box.
std::vector<CardLettering> lettering(const QString& word, const QString& caption,
                                     const CardStyle& style) {
    if (style.frame == CardFrame::Daylight)
        return {{word, kClassicBand.adjusted(2, 0, -2, 0), classicHeadingFont(word)},
                {caption, kClassicFoot.adjusted(2, 0, -2, 0), classicCaptionFont(caption)}};
    return {{word, kFloodWord.adjusted(1, 0, -1, 0), floodHeadingFont(word)},
            {caption, kFloodCaption.adjusted(1, 0, -1, 0), floodCaptionFont(caption)}};
}

} // namespace

std::vector<CardLettering> cardLettering(const CardFace& face, const CardStyle& style) {
    return lettering(face.word, face.caption, style);
}

std::vector<CardLettering> skillCardLettering(int level, const CardStyle& style) {
    return lettering(skillWord(level), kSkillCaptions[level], style);
}

// Gives callers the same floors the font helpers stop at, 11 for headings and 9 for captions.
int minimumLetteringPixels(bool heading) {
    return heading ? kMinHeadingPx : kMinCaptionPx;
}

// Class Other and 0 stars are only fillers here: the skill colour replaces the class colour, and
// skillArt paints its own row of stars.
QImage drawSkillCard(int level, const CardStyle& style, double scale) {
    auto art = [&](QPainter& p, const QRectF& box) { skillArt(p, box, level, style.theme); };
    const char* const* captions = kSkillCaptions;
    const QString word = skillWord(level);
    if (style.frame == CardFrame::Daylight)
        return classicCard(word, captions[level], CardClass::Other, 0, art, scale,
                           style.skillColour);
    return floodlightCard(word, captions[level], CardClass::Other, 0, art, scale,
                          style.skillColour);
}

CardStyle daylightStyle() {
    CardStyle style;
    style.theme = classicTheme();
    style.frame = CardFrame::Daylight;
    style.skillColour = QColor(110, 72, 160);
    style.commands = {QColor(226, 30, 36),   QColor(30, 100, 230), QColor(230, 30, 30),
                      QColor(255, 255, 255), QColor(40, 190, 70),  QColor(226, 40, 40),
                      QColor(255, 255, 255), QColor(220, 30, 30),  QColor()};
    return style;
}

// The frame picks the layout while the theme sets the colours of the scene, so the two are best
// changed together.
CardStyle floodlitStyle() {
    CardStyle style;
    style.theme = floodlightTheme();
    style.frame = CardFrame::Floodlit;
    style.skillColour = QColor(190, 140, 255);
    style.commands = {QColor(255, 90, 60),   QColor(80, 220, 255), QColor(255, 70, 70),
                      QColor(255, 150, 40),  QColor(90, 255, 120), QColor(255, 80, 80),
                      QColor(200, 240, 255), QColor(255, 70, 70),  QColor(120, 230, 255)};
    return style;
}

} // namespace kickdeck::artwork

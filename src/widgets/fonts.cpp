#include "widgets/fonts.h"

#include <cmath>

#include <QStringList>

namespace kickdeck {

namespace {

constexpr const char* kMetricFace = "Liberation Sans";

// The design names that mean the metric-compatible sans face.
bool isSansDesignFace(const QString& face) {
    return face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
           face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
           face.compare(QLatin1String("Microsoft Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

void installFontSubstitutes() {
    static const bool done = [] {
        for (const char* face : {"Arial", "MS Sans Serif", "Microsoft Sans Serif"})
            QFont::insertSubstitution(QLatin1String(face), QLatin1String(kMetricFace));
        return true;
    }();
    (void)done;
}

QFont designFont(const QString& face, double points, bool bold, bool italic, bool underline,
                 bool strikeOut) {
    installFontSubstitutes();
    QFont font(face);
    // The metric face is asked for first, so the choice holds even where the
    // platform's own matching would prefer another fallback, and the first
    // lookup of a process finds it at once rather than after failing on a
    // face that is not installed. The design name follows it: that is what
    // gets stored (fontText).
    if (isSansDesignFace(face))
        font.setFamilies({QLatin1String(kMetricFace), face});
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont defaultDesignFont() {
    return designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

double designPoints(const QFont& font) {
    if (font.pixelSize() > 0) {
        // Back to the quarter points the designs write (11 px -> 8.25 pt).
        return std::round(font.pixelSize() * 72.0 / 96.0 * 4.0) / 4.0;
    }
    return font.pointSizeF();
}

QString fontText(const QFont& font) {
    const QStringList families = font.families();
    QString face = families.isEmpty() ? font.family() : families.first();
    if (families.size() > 1 && families[0] == QLatin1String(kMetricFace) &&
        isSansDesignFace(families[1]))
        face = families[1];
    QString text =
        face + QStringLiteral(", ") + QString::number(designPoints(font)) + QStringLiteral("pt");
    if (font.bold())
        text += QStringLiteral(", bold");
    if (font.italic())
        text += QStringLiteral(", italic");
    if (font.underline())
        text += QStringLiteral(", underline");
    if (font.strikeOut())
        text += QStringLiteral(", strikeout");
    return text;
}

QFont parseFontText(const QString& text, const QFont& fallback) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2)
        return fallback;
    const QString face = parts[0].trimmed();
    QString size = parts[1].trimmed();
    if (size.endsWith(QLatin1String("pt"), Qt::CaseInsensitive))
        size.chop(2);
    bool ok = false;
    const double points = size.trimmed().toDouble(&ok);
    if (face.isEmpty() || !ok || points <= 0 || points > 500)
        return fallback;
    bool bold = false, italic = false, underline = false, strike = false;
    for (int i = 2; i < parts.size(); ++i) {
        const QString word = parts[i].trimmed().toLower();
        if (word == QLatin1String("bold"))
            bold = true;
        else if (word == QLatin1String("italic"))
            italic = true;
        else if (word == QLatin1String("underline"))
            underline = true;
        else if (word == QLatin1String("strikeout"))
            strike = true;
    }
    return designFont(face, points, bold, italic, underline, strike);
}

} // namespace kickdeck

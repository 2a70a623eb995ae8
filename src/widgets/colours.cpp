/*
 * Converts colours between the packed numbers of the designs, QColor and text. resolveColour
 * separates plain RGB values from system colour indices, asks the palette for the indices it has a
 * role for, and leaves the rest to the fixed table in classicColour. colourText and
 * parseColourText are a pair: what the first writes, the second reads back to the same value.
 */
#include "widgets/colours.h"

#include <QRegularExpression>

namespace kickdeck {

namespace {

// Colours of the classic desktop for the indices a Qt palette has no role
// for (title bars, desktop, borders).
QColor classicColour(int index) {
    // The indices absent here, such as 0x04 and 0x05, are answered by resolveColour before it
    // calls this function. The default is therefore reached only from 0x1F upwards.
    switch (index) {
    case 0x00:
        return QColor(200, 200, 200); // scroll bar
    case 0x01:
        return QColor(58, 110, 165); // desktop
    case 0x02:
        return QColor(10, 36, 106); // active title
    case 0x03:
        return QColor(128, 128, 128); // inactive title
    case 0x06:
        return QColor(0, 0, 0); // window frame
    case 0x09:
        return QColor(255, 255, 255); // title text
    case 0x0A:
        return QColor(212, 208, 200); // active border
    case 0x0B:
        return QColor(212, 208, 200); // inactive border
    case 0x0C:
        return QColor(128, 128, 128); // application workspace
    case 0x13:
        return QColor(212, 208, 200); // inactive title text
    case 0x1A:
        return QColor(0, 0, 128); // hot-tracked item
    case 0x1B:
        return QColor(166, 202, 240); // gradient active title
    case 0x1C:
        return QColor(192, 192, 192); // gradient inactive title
    default:
        return QColor(0, 0, 0);
    }
}

} // namespace

QColor resolveColour(ColourValue value, const QPalette& palette) {
    if (!isSystemColour(value))
        return QColor(colourRed(value), colourGreen(value), colourBlue(value));
    const int index = systemColourIndex(value);
    // The colour group is named in each lookup, so a control keeps its colours when its window
    // becomes inactive. Grey text is the one taken from the Disabled group.
    switch (index) {
    case 0x04:
        return palette.color(QPalette::Active, QPalette::Window); // menu
    case 0x05:
        return palette.color(QPalette::Active, QPalette::Base); // window
    case 0x07:
        return palette.color(QPalette::Active, QPalette::WindowText); // menu text
    case 0x08:
        return palette.color(QPalette::Active, QPalette::Text); // window text
    case 0x0D:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case 0x0E:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 0x0F:
        return palette.color(QPalette::Active, QPalette::Button); // button face
    case 0x10:
        return palette.color(QPalette::Active, QPalette::Dark); // button shadow
    case 0x11:
        return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 0x12:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case 0x14:
        return palette.color(QPalette::Active, QPalette::Light); // button highlight
    case 0x15:
        return palette.color(QPalette::Active, QPalette::Shadow); // dark shadow
    case 0x16:
        return palette.color(QPalette::Active, QPalette::Midlight); // button light
    case 0x17:
        return palette.color(QPalette::Active, QPalette::ToolTipText);
    case 0x18:
        return palette.color(QPalette::Active, QPalette::ToolTipBase);
    case 0x19:
        return palette.color(QPalette::Active, QPalette::AlternateBase);
    case 0x1D:
        return palette.color(QPalette::Active, QPalette::Highlight); // menu highlight
    case 0x1E:
        return palette.color(QPalette::Active, QPalette::Window); // menu bar
    default:
        return classicColour(index);
    }
}

// Only the three colour channels are passed on; the alpha of `colour` is dropped.
ColourValue designColour(const QColor& colour) {
    return colourValue(colour.red(), colour.green(), colour.blue());
}

QString colourText(ColourValue value) {
    // The number is padded with zeros to eight hexadecimal digits, and toUpper then raises the
    // digits a to f. Pure red, which is 255, becomes "&H000000FF&".
    return QStringLiteral("&H%1&").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

ColourValue parseColourText(const QString& text, ColourValue fallback) {
    // The pattern is compiled once and kept. The closing "&" is optional and case does not matter.
    // At most eight digits are accepted, so the number always fits into 32 bits.
    static const QRegularExpression hex(QStringLiteral("^&H([0-9A-F]{1,8})&?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    if (auto m = hex.match(t); m.hasMatch()) {
        bool ok = false;
        const uint v = m.captured(1).toUInt(&ok, 16);
        return ok ? v : fallback;
    }
    bool ok = false;
    // Text that is not in the hexadecimal form is read as a decimal number. Empty text fails here
    // and gives the fallback.
    const qlonglong v = t.toLongLong(&ok);
    // The range is checked in 64 bits, before the value is narrowed: 5000000000 gives the fallback
    // instead of losing its upper bits. Both signed and unsigned 32-bit spellings pass.
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return fallback;
    // A negative number keeps its bit pattern, so -2147483633 becomes 0x8000000F, a value with the
    // top bit set.
    return static_cast<ColourValue>(static_cast<quint32>(v));
}

} // namespace kickdeck

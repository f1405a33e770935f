/*
 * Builds a template dialog's font and measures the base units that its layout is scaled by. Make
 * picks the face, pixel size, weight and slant, and BaseUnitsOf reads its base units from the
 * metrics of a font such as Make returns.
 */
#include "ui/dialog_font.h"

#include "ui/qt_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <array>

namespace dialog_font {

QFont Make(const res::DialogTemplate& dialog, int nDotsPerInch)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const std::array<QString, 2> faces = {ToQString(dialog.szFaceName), ToQString(kStandInFace)};
    for (const QString& face : faces) {
        if (QFontDatabase::hasFamily(face)) {
            font = QFont(face);
            break;
        }
    }
    font.setPixelSize(res::MulDiv(dialog.nPointSize, nDotsPerInch, 72));
    font.setWeight(dialog.nWeight > 0 ? static_cast<QFont::Weight>(dialog.nWeight) : QFont::Normal);
    font.setItalic(dialog.bItalic);
    return font;
}

res::BaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int nWidth = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Two widths per letter pair: an advance of 312 for the 52 letters gives 312 / 26 = 12, then
    // (12 + 1) / 2 = 6 pixels.
    return {(nWidth / 26 + 1) / 2, metrics.height()};
}

} // namespace dialog_font

#include "ui/plot_copy.h"

#include "ui/plot_traces.h"
#include "ui/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>

namespace plot_copy {

namespace {

[[nodiscard]] QString NumberText(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QImage ImageOf(const CWaveformPlot& plot)
{
    const raster::CSurface& composite = plot.Composite();
    if (composite.Width() <= 0 || composite.Height() <= 0)
        return {};
    return QImage(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                  static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32)
        .copy();
}

QString TableOf(const CWaveformPlot& plot)
{
    const std::vector<const plot_traces::Trace*> vVisible = plot_traces::VisibleTraces(plot);
    QString szTable = QStringLiteral("Angle (degrees)");
    for (const plot_traces::Trace* pTrace : vVisible)
        szTable += QLatin1Char('\t') + ToQString(pTrace->szName) + QStringLiteral(" (") +
                   ToQString(pTrace->szUnitWord) + QLatin1Char(')');
    szTable += QLatin1Char('\n');
    for (int nColumn = 0; nColumn < plot.Width(); ++nColumn) {
        const double x = nColumn;
        szTable += NumberText(plot_traces::DegreesAt(plot, x));
        for (const plot_traces::Trace* pTrace : vVisible)
            szTable += QLatin1Char('\t') + NumberText(plot_traces::ValueAt(plot, *pTrace, x));
        szTable += QLatin1Char('\n');
    }
    return szTable;
}

void CopyToClipboard(const CWaveformPlot& plot)
{
    auto* pData = new QMimeData;
    if (const QImage image = ImageOf(plot); !image.isNull())
        pData->setImageData(image);
    pData->setText(TableOf(plot));
    QGuiApplication::clipboard()->setMimeData(pData);
}

} // namespace plot_copy

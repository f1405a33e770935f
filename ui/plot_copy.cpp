/*
 * Turns the engine's composite surface and its shown waveforms into clipboard data.
 * CopyToClipboard puts ImageOf's image and TableOf's text into one MIME object for the system
 * clipboard.
 */
#include "ui/plot_copy.h"

#include "model/plot_reading.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace plot_copy {

QImage ImageOf(const CWaveformPlot& plot)
{
    const raster::CSurface& composite = plot.Composite();
    if (composite.Width() <= 0 || composite.Height() <= 0)
        return {};
    // The QImage only wraps the composite's bits at its pitch, so copy() gives it pixels of its
    // own before the surface changes.
    return QImage(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                  static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32)
        .copy();
}

QString TableOf(const CWaveformPlot& plot)
{
    return QString::fromStdString(model::TableOf(plot));
}

void CopyToClipboard(const CWaveformPlot& plot)
{
    auto* pData = new QMimeData;
    if (const QImage image = ImageOf(plot); !image.isNull())
        pData->setImageData(image);
    pData->setText(TableOf(plot));
    // The clipboard takes ownership of pData.
    QGuiApplication::clipboard()->setMimeData(pData);
}

} // namespace plot_copy

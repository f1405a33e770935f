// From a slider notification to the repainted plot in the window's backing store, against a bare
// repaint of the same rectangle from an image that is already made, measured in one run on the
// offscreen platform. Prints both medians and their ratio, and the notifications' mean: most steps
// (about three in five in this sweep) leave every readout's text as it was, so the median is a step
// that repaints the plot alone, and only the mean shows what the readouts cost.

#include "res/resource.h"
#include "ui/circuit_dlg.h"
#include "ui/tick_slider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int kRuns = 3000;

// A window that does nothing but copy a finished image into a rectangle when painted.
class CBareWindow final : public QWidget {
public:
    CBareWindow(QSize size, QRect rcTarget, QImage image) : m_rcTarget(rcTarget), m_image(std::move(image))
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(m_rcTarget.topLeft(), m_image);
    }

private:
    QRect m_rcTarget;
    QImage m_image;
};

double Median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

double Mean(const std::vector<qint64>& times)
{
    return static_cast<double>(std::accumulate(times.begin(), times.end(), qint64{0})) / static_cast<double>(times.size());
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CCircuitDlg dlg;
    dlg.Create();
    dlg.show();
    QApplication::processEvents();
    auto* pSlider = qobject_cast<CTickSlider*>(dlg.GetDlgItem(IDC_SLIDER_R));
    // The rectangle that a notification repaints: the plot inside its frame.
    const QRect rcPlot = dlg.GetDlgItem(IDC_PLOT_FRAME)->geometry().adjusted(3, 3, -3, -3);

    const raster::CSurface& composite = dlg.Plot().Composite();
    const QImage image = QImage(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(),
                                composite.Height(), static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32)
                             .copy();
    CBareWindow bare(dlg.size(), rcPlot, image);
    bare.show();
    QApplication::processEvents();

    // Alternate the measurements so that all see the same state of the machine. The slider
    // sweeps its whole range one step at a time, as a drag does; each step is one notification,
    // whose handler returns only after the plot is repainted. What the notification leaves to be
    // painted later, such as the slider's own thumb, is painted between the measurements, as the
    // event loop does between two notifications of a drag.
    std::vector<qint64> slider;
    std::vector<qint64> dialogRepaint;
    std::vector<qint64> repaint;
    int nDirection = 1;
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        if (pSlider->GetPos() == pSlider->maximum() || pSlider->GetPos() == pSlider->minimum())
            nDirection = -nDirection;
        QApplication::processEvents();
        timer.start();
        pSlider->triggerAction(nDirection > 0 ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
        slider.push_back(timer.nsecsElapsed());
        QApplication::processEvents();

        // The dialog's own repaint of the same rectangle with nothing changed: the part of a
        // notification's cost that is painting.
        timer.start();
        dlg.repaint(rcPlot);
        dialogRepaint.push_back(timer.nsecsElapsed());

        timer.start();
        bare.repaint(rcPlot);
        repaint.push_back(timer.nsecsElapsed());
    }

    const double dSlider = Median(slider);
    const double dRepaint = Median(repaint);
    std::printf("plot %d x %d, %d notifications\n", rcPlot.width(), rcPlot.height(), kRuns);
    std::printf("slider notification to repainted plot: %10.0f ns (median)\n", dSlider);
    std::printf("                                       %10.0f ns (mean)\n", Mean(slider));
    std::printf("the dialog's repaint alone:            %10.0f ns (median)\n", Median(dialogRepaint));
    std::printf("bare repaint of the same rectangle:    %10.0f ns (median)\n", dRepaint);
    std::printf("ratio: %.2f\n", dSlider / dRepaint);
    return 0;
}

// The readouts' style on its own: the panel it copies from a picture gives the same device pixels as
// the application's style painting the panel over the parent's face, at any device pixel ratio and
// wherever within a device pixel the panel begins.

#include "ui/readout_style.h"
#include "window_test_support.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace {

// A read-only edit that hands out the style option it paints its panel with.
class CReadout final : public QLineEdit {
public:
    explicit CReadout(QWidget* pParent) : QLineEdit(pParent) { setReadOnly(true); }
    using QLineEdit::initStyleOption;
};

// The edit's panel painted by the style into device pixels over its parent's face, under a painter
// that scales by dRatio and puts the edit's top-left corner at ptCorner, in device pixels; with two
// device pixels of the face beyond the panel's far edges, which the panel must leave alone.
[[nodiscard]] QImage PanelPixels(const CReadout& edit, const QStyle& style, qreal dRatio, QPointF ptCorner)
{
    const QSize sizeDevice(static_cast<int>(std::ceil(ptCorner.x() + edit.width() * dRatio)) + 2,
                           static_cast<int>(std::ceil(ptCorner.y() + edit.height() * dRatio)) + 2);
    QImage image(sizeDevice, QImage::Format_ARGB32_Premultiplied);
    image.fill(edit.parentWidget()->palette().color(QPalette::Window));
    QStyleOptionFrame option;
    edit.initStyleOption(&option);
    QPainter painter(&image);
    painter.setTransform(QTransform(dRatio, 0, 0, dRatio, ptCorner.x(), ptCorner.y()));
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    painter.end();
    return image;
}

} // namespace

class TestReadoutStyle : public QObject {
    Q_OBJECT
private slots:
    void copiesThePanelAsTheApplicationStylePaintsIt_data();
    void copiesThePanelAsTheApplicationStylePaintsIt();
};

void TestReadoutStyle::copiesThePanelAsTheApplicationStylePaintsIt_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QSize>("size");
    // The ratios of the screens people use, and 19/13, at which almost no edge falls on a device
    // pixel's: most of these panels begin, or end, part way into one.
    QTest::newRow("1") << 1.0 << QPointF(3, 2) << QSize(61, 21);
    QTest::newRow("1.25, a quarter in") << 1.25 << QPointF(3.25, 2.5) << QSize(61, 21);
    QTest::newRow("1.5, half in") << 1.5 << QPointF(3.5, 2.5) << QSize(61, 21);
    QTest::newRow("19/13") << 19.0 / 13.0 << QPointF(3, 2) << QSize(61, 21);
    QTest::newRow("19/13, 0.62 in") << 19.0 / 13.0 << QPointF(3 + 8.0 / 13.0, 2 + 11.0 / 13.0) << QSize(61, 21);
    QTest::newRow("19/13, 0.15 in") << 19.0 / 13.0 << QPointF(3 + 2.0 / 13.0, 2 + 2.0 / 13.0) << QSize(40, 20);
    QTest::newRow("1.75, three quarters in") << 1.75 << QPointF(3.75, 2.75) << QSize(61, 21);
    QTest::newRow("2.5, half in") << 2.5 << QPointF(3.5, 2.5) << QSize(61, 21);
    QTest::newRow("3") << 3.0 << QPointF(3, 2) << QSize(61, 21);
}

void TestReadoutStyle::copiesThePanelAsTheApplicationStylePaintsIt()
{
    QFETCH(qreal, ratio);
    QFETCH(QPointF, corner);
    QFETCH(QSize, size);
    QWidget parent;
    CReadout edit(&parent);
    edit.setStyle(CReadoutStyle::Instance());
    edit.setGeometry(QRect(QPoint(5, 5), size));
    const QImage painted = PanelPixels(edit, *QApplication::style(), ratio, corner);
    QCOMPARE(FirstDifference(PanelPixels(edit, *CReadoutStyle::Instance(), ratio, corner), painted), QString());
}

QTEST_MAIN(TestReadoutStyle)
#include "tst_readout_style.moc"

// Reading the plot: the values under the mouse, and the picture and its numbers copied.

#include "engine/readout_format.h"
#include "model/plot_geometry.h"
#include "res/resource.h"
#include "ui/circuit_dlg.h"
#include "ui/plot_copy.h"
#include "ui/plot_cursor.h"
#include "ui/plot_view.h"
#include "ui/readout_format.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QLocale>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// One trace as the tests read it: its name as the label line shows it, the unit written after its
// reading, the plot's value function, and the id of its show check box.
struct TraceColumn {
    const char* szHeader;
    const char* szName;
    const char* szUnit;
    // A pointer to a const member of the plot, called as (plot.*pValue)(column) with an int column
    // widened to double.
    double (CWaveformPlot::*pValue)(double) const;
    int nShowId;
};

// The legend's order, which the label and the table keep.
const std::vector<TraceColumn> kTraces = {
    {"V (in) (volts)", "V (in)", "V", &CWaveformPlot::ValueVin, IDC_SHOW_VIN},
    {"I (in) (amperes)", "I (in)", "A", &CWaveformPlot::ValueIin, IDC_SHOW_IIN},
    {"V(R) (volts)", "V(R)", "V", &CWaveformPlot::ValueVR, IDC_SHOW_VR},
    {"V(L) (volts)", "V(L)", "V", &CWaveformPlot::ValueVL, IDC_SHOW_VL},
    {"V(C) (volts)", "V(C)", "V", &CWaveformPlot::ValueVC, IDC_SHOW_VC},
};

// A state of the circuit reached through the controls, as a user reaches it.
struct State {
    bool bConstantI = false;
    bool bScaleX10 = false;
    // Slider position 100 maps to a value of 1.0, so the defaults give R = L = C = 1.
    int nR = 100;
    int nL = 100;
    int nC = 100;
    // Ids of show check boxes, each clicked once; from the starting state, where all five traces
    // are listed, that hides them.
    std::vector<int> vHidden;
};

struct Fixture : ShownDialog {
    [[nodiscard]] CPlotView* View() const { return dlg.findChild<CPlotView*>(); }
    [[nodiscard]] const CWaveformPlot& Plot() const { return dlg.Plot(); }

    // click() emits the same signals as a user's click, so the dialog reacts through its own
    // handlers.
    void Click(int nId) const { qobject_cast<QAbstractButton*>(Item(nId))->click(); }

    // The source and scale are clicked only when set, since false means leaving the starting
    // choice alone. The hidden traces come last, after the sliders.
    void Apply(const State& state) const
    {
        if (state.bConstantI)
            Click(IDC_CONSTANT_I);
        if (state.bScaleX10)
            Click(IDC_SCALE_X10);
        Slider(IDC_SLIDER_R)->MoveThumbTo(state.nR);
        Slider(IDC_SLIDER_L)->MoveThumbTo(state.nL);
        Slider(IDC_SLIDER_C)->MoveThumbTo(state.nC);
        for (const int nId : state.vHidden)
            Click(nId);
    }

    // Reads the check boxes and not State, so the result keeps kTraces' legend order whatever
    // order the boxes were clicked in, and label lines can be matched index by index.
    [[nodiscard]] std::vector<const TraceColumn*> Visible() const
    {
        std::vector<const TraceColumn*> vVisible;
        for (const TraceColumn& trace : kTraces) {
            if (qobject_cast<QAbstractButton*>(Item(trace.nShowId))->isChecked())
                vVisible.push_back(&trace);
        }
        return vVisible;
    }

    // What the window shows inside the plot rectangle, one pixel to a pixel.
    [[nodiscard]] QImage Shown() { return dlg.grab(View()->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

// Needed so State can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(State)

class TestPlotReadout : public QObject {
    Q_OBJECT
private slots:
    void labelReadsTheEngineUnderTheMouse_data();
    void labelReadsTheEngineUnderTheMouse();
    void cursorIsPaintedOverThePlotAndGoesWithTheMouse();
    void copiesThePictureAndTheTable_data();
    void copiesThePictureAndTheTable();
    void ctrlCInAReadoutCopiesItsText();
    void tableNumbersAreQtsShortestText();
};

void TestPlotReadout::labelReadsTheEngineUnderTheMouse_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("time");
    // Where known by hand: the values of the visible traces, in the legend's order.
    QTest::addColumn<QStringList>("known");

    const State start;
    // At column 0 every value is known by hand: V(L) starts at 1.0 and V(C) at -1.0 with R = L = C
    // = 1.
    QTest::newRow("start, column 0") << start << 0 << "0.0°" << "0.0 µs" << QStringList{"0.0 V", "0.0 A", "0.0 V", "1.0 V", "-1.0 V"};
    // 2.9° is about 0.05 radians, which at a microsecond per radian is 0.05 µs, and that rounds to
    // "0.1 µs".
    QTest::newRow("start, column 1") << start << 1 << "2.9°" << "0.1 µs" << QStringList{};
    // Column 370 is the last: 1077.1° is 18.8 radians, so 18.8 µs.
    QTest::newRow("start, last column") << start << 370 << "1077.1°" << "18.8 µs" << QStringList{};
    const State inductive{true, true, 100, 200, 200, {}};
    QTest::newRow("constant I, L = C = 10, column 0") << inductive << 0 << "0.0°" << "0.0 µs"
                                                     << QStringList{"9.9 V", "0.0 A", "0.0 V", "10.0 V", "-0.1 V"};
    QTest::newRow("constant I, L = C = 10, mid-plot") << inductive << 185 << "538.5°" << "9.4 µs" << QStringList{};
    // Every slider at 0 gives 0.1. With V (in) and V(R) hidden, the label has the angle line and
    // three trace lines.
    const State smallest{false, false, 0, 0, 0, {IDC_SHOW_VIN, IDC_SHOW_VR}};
    QTest::newRow("all 0.1, two hidden") << smallest << 100 << "291.1°" << "5.1 µs" << QStringList{};
    // With every trace hidden, the label holds only the angle and time line.
    const State none{false, false, 100, 100, 100, {IDC_SHOW_VIN, IDC_SHOW_IIN, IDC_SHOW_VR, IDC_SHOW_VL, IDC_SHOW_VC}};
    QTest::newRow("none shown") << none << 185 << "538.5°" << "9.4 µs" << QStringList{};
}

void TestPlotReadout::labelReadsTheEngineUnderTheMouse()
{
    QFETCH(State, state);
    QFETCH(int, column);
    QFETCH(QString, angle);
    QFETCH(QString, time);
    QFETCH(QStringList, known);
    Fixture fixture;
    fixture.Apply(state);

    QTest::mouseMove(fixture.View(), QPoint(column, 40));
    // The cursor's column is the mouse's x within the view.
    QCOMPARE(fixture.dlg.CursorColumn(), std::optional<int>(column));

    // The first line holds angle and time, then one line follows for each visible trace.
    const std::vector<CPlotCursor::LabelLine> vLines = CPlotCursor::LabelLines(fixture.Plot(), column);
    const std::vector<const TraceColumn*> vVisible = fixture.Visible();
    QCOMPARE(vLines.size(), vVisible.size() + 1);
    QCOMPARE(vLines[0].szName, angle);
    QCOMPARE(vLines[0].szReading, time);
    // The angle line carries no trace colour; every trace line below must carry one.
    QVERIFY(!vLines[0].crTrace);
    for (std::size_t i = 0; i < vVisible.size(); ++i) {
        const TraceColumn& trace = *vVisible[i];
        const CPlotCursor::LabelLine& line = vLines[i + 1];
        QCOMPARE(line.szName, QString::fromUtf8(trace.szName));
        // Built the same way as the label: the engine's value through FormatReadout, a space, then
        // the unit. For example, 1.0 and "V" give "1.0 V".
        QCOMPARE(line.szReading, FormatReadout((fixture.Plot().*trace.pValue)(column)) + QLatin1Char(' ') + trace.szUnit);
        if (!known.isEmpty())
            QCOMPARE(line.szReading, known[static_cast<qsizetype>(i)]);
        QVERIFY(line.crTrace);
    }
}

void TestPlotReadout::cursorIsPaintedOverThePlotAndGoesWithTheMouse()
{
    Fixture fixture;
    // Before any mouse move, the window shows exactly the plot's own image.
    const QImage composite = plot_copy::ImageOf(fixture.Plot());
    QCOMPARE(fixture.Shown(), composite);

    constexpr int kColumn = 120;
    QTest::mouseMove(fixture.View(), QPoint(kColumn, 150));
    const QImage shown = fixture.Shown();
    // The plot's image is unchanged with the cursor showing, so the cursor is painted over the
    // view and never into the image.
    QCOMPARE(plot_copy::ImageOf(fixture.Plot()), composite);

    // Left of the line and in the gap right of it all is the plot; the line runs down the column
    // below the label, which lies to its right from kCursorLabelGap pixels below the top.
    const QRgb grey = qRgb(160, 160, 160);
    constexpr int kGap = model::kCursorLabelGap;
    // With kColumn 120, columns 0 to 119 and 121 to 120 + kGap must be plot pixels on every row,
    // and column 120 grey on every row.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < kColumn; ++x)
            QCOMPARE(shown.pixel(x, y), composite.pixel(x, y));
        QCOMPARE(shown.pixel(kColumn, y), grey);
        for (int x = kColumn + 1; x <= kColumn + kGap; ++x)
            QCOMPARE(shown.pixel(x, y), composite.pixel(x, y));
    }
    // The label's grey edge starts kGap pixels right of the line and kGap rows down; one pixel
    // further in is black, and the row above is still plot.
    QCOMPARE(shown.pixel(kColumn + 1 + kGap, kGap), grey);
    QCOMPARE(shown.pixel(kColumn + 2 + kGap, kGap + 1), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(kColumn + 1 + kGap, kGap - 1), composite.pixel(kColumn + 1 + kGap, kGap - 1));

    // Off the plot, the cursor goes and the plot shows as it was.
    QTest::mouseMove(&fixture.dlg, QPoint(5, 5));
    // (5, 5) in dialog coordinates lies outside the view, so the cursor column is cleared.
    QCOMPARE(fixture.dlg.CursorColumn(), std::nullopt);
    QCOMPARE(fixture.Shown(), composite);
    QCOMPARE(plot_copy::ImageOf(fixture.Plot()), composite);
}

void TestPlotReadout::copiesThePictureAndTheTable_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("menu over the plot") << "menu";
    QTest::newRow("Ctrl+C on a slider") << "slider";
    QTest::newRow("Ctrl+C on a button") << "button";
}

void TestPlotReadout::copiesThePictureAndTheTable()
{
    QFETCH(QString, way);
    Fixture fixture;
    fixture.Apply(State{true, false, 60, 150, 30, {IDC_SHOW_VC}});
    // The cursor is no part of the copy.
    QTest::mouseMove(fixture.View(), QPoint(50, 50));
    // Emptied first, so a picture left there by an earlier test cannot pass for this copy.
    QGuiApplication::clipboard()->clear();

    if (way == QLatin1String("menu")) {
        // Arranged before the event is sent, since sending it opens the menu; P chooses the copy
        // entry in it.
        WhenOpen<QMenu>([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_P); });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), fixture.View()->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(fixture.View(), &event);
    } else {
        // A slider or a button has no text of its own to copy, so Ctrl+C on either must copy the
        // plot.
        QWidget* pTarget = fixture.Item(way == QLatin1String("slider") ? IDC_SLIDER_L : IDC_SCALE_X1);
        pTarget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pTarget, Qt::Key_C, Qt::ControlModifier);
    }

    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    QVERIFY(pData != nullptr);
    QVERIFY(pData->hasImage());
    // Compared with the plot's own image, so the cursor at (50, 50) must be absent from the copy.
    QCOMPARE(qvariant_cast<QImage>(pData->imageData()).convertToFormat(QImage::Format_RGB32),
             plot_copy::ImageOf(fixture.Plot()));

    const CWaveformPlot& plot = fixture.Plot();
    const QStringList vRows = pData->text().split(QLatin1Char('\n'));
    // One header row, one row per column, then an empty piece after the final newline: a plot 371
    // wide gives 373 pieces.
    QCOMPARE(vRows.size(), plot.Width() + 2);
    QCOMPARE(vRows.last(), QString());
    // V(C) is missing from the header because it was hidden.
    QCOMPARE(vRows[0], QString::fromUtf8("Angle [\u00B0]\tTime [\u00B5s]\tV (in) [V]\tI (in) [A]\tV(R) [V]\tV(L) [V]"));
    const std::vector<const TraceColumn*> vVisible = fixture.Visible();
    for (int x = 0; x < plot.Width(); ++x) {
        const QStringList vCells = vRows[x + 1].split(QLatin1Char('\t'));
        // Angle and time come first, then one cell per visible trace, in legend order.
        QCOMPARE(vCells.size(), static_cast<qsizetype>(vVisible.size()) + 2);
        // 57.295779513 is degrees per radian; QCOMPARE compares doubles with a fuzzy tolerance.
        QCOMPARE(vCells[0].toDouble(), x * plot.RadiansPerPixel() * 57.295779513);
        // At 10^6 radians a second, a microsecond per radian.
        QCOMPARE(vCells[1].toDouble(), x * plot.RadiansPerPixel());
        for (std::size_t i = 0; i < vVisible.size(); ++i)
            QCOMPARE(vCells[static_cast<qsizetype>(i) + 2].toDouble(), (plot.*(vVisible[i]->pValue))(x));
    }
}

void TestPlotReadout::ctrlCInAReadoutCopiesItsText()
{
    Fixture fixture;
    fixture.Slider(IDC_SLIDER_L)->MoveThumbTo(150);
    QGuiApplication::clipboard()->clear();
    // The phase readout is a line edit, so Ctrl+C there must copy its own selected text and not
    // the plot.
    auto* pPhase = qobject_cast<QLineEdit*>(fixture.Item(IDC_EDIT_PHASE));
    pPhase->setFocus(Qt::TabFocusReason);
    pPhase->selectAll();
    QTest::keyClick(pPhase, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    QVERIFY(pData != nullptr);
    QCOMPARE(pData->text(), pPhase->text());
    // With L at position 150 and the other sliders at their defaults, the phase reads 65.2.
    QCOMPARE(pData->text(), QStringLiteral("65.2"));
    QVERIFY(!pData->hasImage());
}

// QTEST_MAIN only defines main, which runs every slot the class declares, so the slot defined
// below still runs.
QTEST_MAIN(TestPlotReadout)
// The copied table's numbers are written by the library, for the page too; they read as Qt's
// shortest text of the same double, as spreadsheets have always been given them: ties between the
// two forms, powers of two (whose neighbours below lie closer), signed zeros, odd values and
// random bit patterns.
void TestPlotReadout::tableNumbersAreQtsShortestText()
{
    // Signed zeros, values near the switch between fixed and exponent forms, the smallest
    // subnormal, the largest double, both infinities and NaN.
    std::vector<double> vValues = {0.0, -0.0, 1.0, 100.0, 1e-4, 1e-3, 1234567.0, 1e16, 1e21, 2.5e-5, 1080.0,
                                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    // Every power of two, from the smallest subnormal 2^-1074 to 2^1023.
    for (int nExponent = -1074; nExponent <= 1023; ++nExponent)
        vValues.push_back(std::ldexp(1.0, nExponent));
    // A fixed seed gives the same 20000 patterns on each run, so a failure can be repeated.
    std::mt19937_64 random(18);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t nBits = random();
        double d = 0.0;
        // The raw bits taken as a double can be any finite value, a subnormal, an infinity or a
        // NaN.
        std::memcpy(&d, &nBits, sizeof d);
        vValues.push_back(d);
        // An integer from -1000000 to 1000000 times a power of ten from 10^-20 to 10^20. For
        // example, a remainder of 1500000 gives 500000, and a remainder of 25 gives 10^5.
        vValues.push_back(static_cast<double>(static_cast<std::int64_t>(nBits % 2000001) - 1000000) *
                          std::pow(10.0, static_cast<double>(nBits % 41) - 20.0));
    }
    for (const double d : vValues)
        QCOMPARE(QString::fromStdString(readout::ShortestText(d)), QString::number(d, 'g', QLocale::FloatingPointShortest));
}

#include "tst_plot_readout.moc"

// Starts the real program on an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb), finds its
// window with xdotool, reads the screen back through Qt, and ends the program the ways a user does.

#include "plot_rect.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <map>

namespace {

const QSize kClientSize(629, 380);

struct WindowGeometry {
    QString szId;
    QRect rc;
};

// Runs xdotool; false when it fails. Its output, trimmed, goes to pOutput if given.
[[nodiscard]] bool Xdotool(const QStringList& listArgs, QString* pOutput = nullptr)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral(SINORA_XDOTOOL), listArgs);
    if (!xdotool.waitForFinished(10000) || xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0)
        return false;
    if (pOutput != nullptr)
        *pOutput = QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
    return true;
}

// The program's window once it is mapped; an empty id if it does not come within 20 seconds.
[[nodiscard]] WindowGeometry FindWindow()
{
    WindowGeometry geometry;
    QDeadlineTimer deadline(20000);
    while (geometry.szId.isEmpty() && !deadline.hasExpired()) {
        QString szIds;
        if (Xdotool({"search", "--onlyvisible", "--name", "^Sinora - Tervane$"}, &szIds))
            geometry.szId = szIds.section('\n', 0, 0);
        else
            QTest::qWait(100);
    }
    QString szShell;
    if (geometry.szId.isEmpty() || !Xdotool({"getwindowgeometry", "--shell", geometry.szId}, &szShell))
        return {};
    std::map<QString, int> values;
    for (const QString& szLine : szShell.split('\n'))
        values[szLine.section('=', 0, 0)] = szLine.section('=', 1).toInt();
    geometry.rc = QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
    return geometry;
}

// Whether the plot shows the five traces of the starting state over the black ground and the axis:
// the colours of V(L) (yellow) and V(C) (cyan) each on their own, and the white of the three traces
// that coincide at R = L = C = 1; nothing but black, the axis colour and OR mixes of trace colours.
[[nodiscard]] bool PlotShowsTraces(const QImage& plot, QString& szWhy)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < plot.height(); ++y) {
        for (int x = 0; x < plot.width(); ++x)
            ++counts[plot.pixel(x, y) & 0xFFFFFFu];
    }
    for (const auto& [crPixel, nCount] : counts) {
        for (int nShift : {0, 8, 16}) {
            const QRgb nChannel = (crPixel >> nShift) & 0xFFu;
            if (nChannel != 0 && nChannel != 0x80 && nChannel != 0xFF) {
                szWhy = QStringLiteral("unexpected colour %1").arg(crPixel, 6, 16, QLatin1Char('0'));
                return false;
            }
        }
    }
    const int nBlack = counts[0x000000];
    for (QRgb crTrace : {0xFFFF00u, 0x00FFFFu, 0xFFFFFFu, 0x008080u}) {
        if (counts[crTrace] < 100) {
            szWhy = QStringLiteral("too few pixels of %1").arg(crTrace, 6, 16, QLatin1Char('0'));
            return false;
        }
    }
    if (nBlack < plot.width() * plot.height() / 2) {
        szWhy = QStringLiteral("the ground is not black");
        return false;
    }
    return true;
}

} // namespace

class TestRealProgram : public QObject {
    Q_OBJECT
private slots:
    void opensShowsTheWaveformsAndEnds_data();
    void opensShowsTheWaveformsAndEnds();
    void copiesThePlotToTheDesktopsClipboard();
};

void TestRealProgram::opensShowsTheWaveformsAndEnds_data()
{
    QTest::addColumn<QStringList>("closing");
    QTest::newRow("Escape") << QStringList{"key", "Escape"};
    QTest::newRow("Enter") << QStringList{"key", "Return"};
    // The Close button's centre, and the dialog face left of the logo, in client pixels.
    QTest::newRow("Close button") << QStringList{"click", "560", "344"};
    QTest::newRow("window menu Close") << QStringList{"menu", "60", "300", "c"};
}

void TestRealProgram::opensShowsTheWaveformsAndEnds()
{
    QFETCH(QStringList, closing);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(SINORA_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    const WindowGeometry window = FindWindow();
    QVERIFY(!window.szId.isEmpty());
    // With no window manager the window is its client area.
    QCOMPARE(window.rc.size(), kClientSize);

    QString szWhy;
    QTRY_VERIFY2_WITH_TIMEOUT(
        PlotShowsTraces(QGuiApplication::primaryScreen()->grabWindow(0, window.rc.x() + kPlotRect.x(),
                                                                    window.rc.y() + kPlotRect.y(), kPlotRect.width(),
                                                                    kPlotRect.height()).toImage(), szWhy),
        qPrintable(szWhy), 10000);

    QVERIFY(Xdotool({"windowfocus", "--sync", window.szId}));
    const QString szX = QString::number(window.rc.x() + closing.value(1).toInt());
    const QString szY = QString::number(window.rc.y() + closing.value(2).toInt());
    if (closing.front() == QLatin1String("key")) {
        QVERIFY(Xdotool({"key", "--clearmodifiers", closing.at(1)}));
    } else if (closing.front() == QLatin1String("click")) {
        QVERIFY(Xdotool({"mousemove", "--sync", szX, szY, "click", "1"}));
    } else {
        QVERIFY(Xdotool({"mousemove", "--sync", szX, szY, "click", "3"}));
        QTest::qWait(500);
        QVERIFY(Xdotool({"key", closing.at(3)}));
    }

    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestRealProgram::copiesThePlotToTheDesktopsClipboard()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(SINORA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const WindowGeometry window = FindWindow();
    QVERIFY(!window.szId.isEmpty());
    QGuiApplication::clipboard()->clear();

    // Another program, this test, pastes both the picture and the table.
    QVERIFY(Xdotool({"windowfocus", "--sync", window.szId}));
    QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+c"}));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->mimeData()->hasImage(), 10000);
    const QImage image = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QCOMPARE(image.size(), kPlotRect.size());
    QString szWhy;
    QVERIFY2(PlotShowsTraces(image, szWhy), qPrintable(szWhy));
    const QStringList vRows = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(vRows.size(), kPlotRect.width() + 2);
    QCOMPARE(vRows.front(), QStringLiteral("Angle (degrees)\tV (in) (volts)\tI (in) (amperes)\tV(R) (volts)\tV(L) (volts)\tV(C) (volts)"));
    QCOMPARE(vRows.at(1), QStringLiteral("0\t0\t0\t0\t1\t-1"));

    QVERIFY(Xdotool({"key", "Escape"}));
    QVERIFY(program.waitForFinished(10000));
}

QTEST_MAIN(TestRealProgram)
#include "tst_real_program.moc"

// Starts the real program on a Wayland compositor of the test's own (Debian's weston) with no X
// display in its environment, so that Qt chooses its Wayland platform by its own rules, and finds
// the exact plot in what the compositor shows (weston's screenshooter).
//
// Weston's headless back end has no seat, so nothing reaches the program there but the compositor's
// output: it shows the start plot at a scale of 1 and of 2, and the test then ends the program
// itself. Keys and the clipboard need a seat: the same compositor, nested in this test's X server
// (run under xvfb-run), has the X server's keyboard, which xdotool types on; what the program copies
// is read back over Wayland with wl-paste.

#include "plot_rect.h"
#include "recording_owner.h"
#include "reference_render.h"

#include "engine/slider_scale.h"
#include "engine/waveform_plot.h"
#include "model/plot_geometry.h"
#include "model/plot_reading.h"
#include "model/sliders.h"
#include "model/start_state.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString kSocket = QStringLiteral("sinora-test");

// The plot that the program must show, with layers for a screen of dRatio device pixels to a pixel:
// made in the starting state, then changed as the test changes the program.
struct ExpectedPlot {
    CRecordingOwner owner;
    CWaveformPlot plot;

    explicit ExpectedPlot(double dRatio)
    {
        const model::PlotResolution resolution = model::ResolutionOf(kPlotRect.width(), kPlotRect.height(), dRatio);
        plot.Create(&owner, resolution.nWidth, resolution.nHeight, model::kStartValue, model::kStartValue,
                    model::kStartValue, resolution.nPenScale);
        for (const reference::Trace trace : reference::kAllTraces)
            plot.ShowTrace(trace, model::kStartShown ? TRUE : FALSE);
        plot.SetConstantV(model::kStartConstantV ? TRUE : FALSE);
        plot.SetFullScale(model::kStartScale.dFullScale);
    }

    // The composite as the reference draws it from the plot's state.
    [[nodiscard]] QImage Picture() const
    {
        const raster::CSurface composite = reference::RenderComposite(plot);
        return QImage(reinterpret_cast<const uchar*>(composite.Bits()), composite.Width(), composite.Height(),
                      static_cast<qsizetype>(composite.Pitch()), QImage::Format_RGB32)
            .copy();
    }
};

// Where `part` lies in `whole`, pixel for pixel in red, green and blue; nothing if nowhere.
[[nodiscard]] std::optional<QPoint> Find(const QImage& whole, const QImage& part)
{
    const QImage imgWhole = whole.convertToFormat(QImage::Format_RGB32);
    const QImage imgPart = part.convertToFormat(QImage::Format_RGB32);
    const auto samePixel = [](QRgb a, QRgb b) { return ((a ^ b) & 0xFFFFFFu) == 0; };
    const auto sameAt = [&](int nLeft, int nTop) {
        for (int y = 0; y < imgPart.height(); ++y) {
            const auto* pWhole = reinterpret_cast<const QRgb*>(imgWhole.constScanLine(nTop + y)) + nLeft;
            const auto* pPart = reinterpret_cast<const QRgb*>(imgPart.constScanLine(y));
            for (int x = 0; x < imgPart.width(); ++x) {
                if (!samePixel(pWhole[x], pPart[x]))
                    return false;
            }
        }
        return true;
    };
    for (int nTop = 0; nTop + imgPart.height() <= imgWhole.height(); ++nTop) {
        for (int nLeft = 0; nLeft + imgPart.width() <= imgWhole.width(); ++nLeft) {
            if (sameAt(nLeft, nTop))
                return QPoint(nLeft, nTop);
        }
    }
    return std::nullopt;
}

// Runs a program to its end within ten seconds; its standard output, or nothing if it failed.
[[nodiscard]] std::optional<QByteArray> Output(const QString& szProgram, const QStringList& listArgs,
                                               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                                               const QString& szFolder = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(szFolder);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(szProgram, listArgs);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(szProgram), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// Weston on one back end, its socket in a runtime folder of its own; stopped when it goes.
class CCompositor {
public:
    explicit CCompositor(const QStringList& listBackend)
    {
        m_procWeston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dirRuntime.path());
        m_procWeston.setProcessEnvironment(environment);
        // --debug offers the screenshooter to any client.
        m_procWeston.start(QStringLiteral(SINORA_WESTON),
                           QStringList{"--socket=" + kSocket, "--idle-time=0", "--no-config", "--debug", "--use-pixman",
                                       "--log=" + m_dirRuntime.filePath(QStringLiteral("weston.log"))}
                               + listBackend);
    }
    CCompositor(const CCompositor&) = delete;
    CCompositor& operator=(const CCompositor&) = delete;
    ~CCompositor()
    {
        m_procWeston.terminate();
        if (!m_procWeston.waitForFinished(10000))
            m_procWeston.kill();
    }

    // Whether weston listens on its socket within ten seconds.
    [[nodiscard]] bool WaitUntilUp()
    {
        QDeadlineTimer deadline(10000);
        while (m_procWeston.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            if (QFileInfo(m_dirRuntime.filePath(kSocket)).exists())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // This test's environment for a client of this compositor alone: the X display, the platform
    // and the session type that would choose otherwise are left out.
    [[nodiscard]] QProcessEnvironment ClientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* pName : {"DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"})
            environment.remove(QString::fromLatin1(pName));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dirRuntime.path());
        return environment;
    }

    // What the compositor shows, in device pixels; a null image if the shot fails.
    [[nodiscard]] QImage Screenshot() const
    {
        if (!Output(QStringLiteral(SINORA_WESTON_SCREENSHOOTER), {}, ClientEnvironment(), m_dirRuntime.path()))
            return {};
        QImage image;
        QDir dirRuntime(m_dirRuntime.path());
        for (const QString& szName : dirRuntime.entryList({QStringLiteral("wayland-screenshot-*.png")})) {
            image.load(dirRuntime.filePath(szName));
            dirRuntime.remove(szName);
        }
        return image;
    }

private:
    QTemporaryDir m_dirRuntime;
    QProcess m_procWeston;
};

// Waits up to twenty seconds, while the program runs, for the compositor to show the picture; where
// it shows it then, or nothing, the last shot kept in the test's folder as szFailedShot.
[[nodiscard]] std::optional<QPoint> WaitForPicture(const CCompositor& compositor, const QProcess& program,
                                                   const QImage& picture, const QString& szFailedShot)
{
    QDeadlineTimer deadline(20000);
    QImage screen;
    while (program.state() == QProcess::Running && !deadline.hasExpired()) {
        screen = compositor.Screenshot();
        if (const std::optional<QPoint> ptAt = Find(screen, picture))
            return ptAt;
        QTest::qWait(200);
    }
    screen.save(szFailedShot);
    return std::nullopt;
}

// The program started in that environment, its output forwarded.
void StartProgram(QProcess& program, const QProcessEnvironment& environment)
{
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SINORA_PROGRAM), {});
}

[[nodiscard]] bool Xdotool(const QStringList& listArgs)
{
    return Output(QStringLiteral(SINORA_XDOTOOL), listArgs).has_value();
}

// Weston nested in this test's X server: its window fills the top left of the X screen, and the X
// server's keyboard is its seat's keyboard while the pointer is over it.
const QStringList kNestedOnX{"--backend=x11-backend.so", "--width=1024", "--height=700"};
const QString kFailedShot = QStringLiteral("tst_wayland-nested.png");

// Moves the pointer onto the panel at the top of the nested compositor's screen, where no window
// goes: the X server's keys go to weston, and the plot shows no cursor.
[[nodiscard]] bool PointAtPanel()
{
    return Xdotool({"mousemove", "--sync", "512", "10"});
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void showsTheStartPlotOnAHeadlessCompositor_data();
    void showsTheStartPlotOnAHeadlessCompositor();
    void followsKeys_data();
    void followsKeys();
    void copiesThePlot();
};

void TestWayland::showsTheStartPlotOnAHeadlessCompositor_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void TestWayland::showsTheStartPlotOnAHeadlessCompositor()
{
    QFETCH(int, scale);
    // The size is in the output's own pixels, the screenshot in device pixels.
    CCompositor compositor(
        {"--backend=headless-backend.so", "--width=1024", "--height=640", QStringLiteral("--scale=%1").arg(scale)});
    QVERIFY(compositor.WaitUntilUp());

    QProcess program;
    StartProgram(program, compositor.ClientEnvironment());
    QVERIFY(program.waitForStarted());
    const ExpectedPlot expected(scale);
    const QString szFailedShot = QStringLiteral("tst_wayland-headless-%1.png").arg(scale);
    QVERIFY2(WaitForPicture(compositor, program, expected.Picture(), szFailedShot),
             qPrintable("the start plot is not on the screen; see " + szFailedShot));

    // Without a seat the compositor cannot ask the window to close.
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

void TestWayland::followsKeys_data()
{
    QTest::addColumn<QString>("closingKey");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("Enter") << QStringLiteral("Return");
}

void TestWayland::followsKeys()
{
    QFETCH(QString, closingKey);
    CCompositor compositor(kNestedOnX);
    QVERIFY(compositor.WaitUntilUp());

    QProcess program;
    StartProgram(program, compositor.ClientEnvironment());
    QVERIFY(program.waitForStarted());
    ExpectedPlot expected(1.0);
    const std::optional<QPoint> ptPlot = WaitForPicture(compositor, program, expected.Picture(), kFailedShot);
    QVERIFY2(ptPlot, qPrintable("the start plot is not on the screen; see " + kFailedShot));
    QVERIFY(PointAtPanel());

    // The focus starts on the R slider; End takes it to its greatest value.
    QVERIFY(Xdotool({"key", "End"}));
    expected.plot.SetR(slider_scale::ValueOf(model::kMaxPosition));
    QVERIFY2(WaitForPicture(compositor, program, expected.Picture(), kFailedShot) == ptPlot,
             qPrintable("the plot at the greatest R is not where the start plot was; see " + kFailedShot));

    QVERIFY(Xdotool({"key", closingKey}));
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestWayland::copiesThePlot()
{
    CCompositor compositor(kNestedOnX);
    QVERIFY(compositor.WaitUntilUp());

    // In a sanitizer build: Qt's Wayland platform leaves the seat undestroyed at exit (lsan.supp),
    // and with it the clipboard's last data, which is the program's copy, so LeakSanitizer would
    // report Qt's leak under the program's own frames. tst_real_program checks the same copy and
    // exit on X for leaks.
    QProcessEnvironment environment = compositor.ClientEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
    QProcess program;
    StartProgram(program, environment);
    QVERIFY(program.waitForStarted());
    const ExpectedPlot expected(1.0);
    const std::optional<QPoint> ptPlot = WaitForPicture(compositor, program, expected.Picture(), kFailedShot);
    QVERIFY2(ptPlot, qPrintable("the start plot is not on the screen; see " + kFailedShot));
    QVERIFY(PointAtPanel());
    QVERIFY(Xdotool({"key", "--clearmodifiers", "ctrl+c"}));

    // Another Wayland client pastes both the picture and the table.
    const auto paste = [&compositor](const QString& szType) {
        return Output(QStringLiteral(SINORA_WL_PASTE), {"--no-newline", "--type", szType}, compositor.ClientEnvironment())
            .value_or(QByteArray());
    };
    QByteArray png;
    QTRY_VERIFY_WITH_TIMEOUT(!(png = paste(QStringLiteral("image/png"))).isEmpty(), 10000);
    const QImage copied = QImage::fromData(png, "PNG");
    QCOMPARE(copied.size(), expected.Picture().size());
    QCOMPARE(Find(copied, expected.Picture()), std::optional<QPoint>(QPoint(0, 0)));
    QCOMPARE(QString::fromUtf8(paste(QStringLiteral("text/plain;charset=utf-8"))),
             QString::fromStdString(model::TableOf(expected.plot)));

    // wl-paste took the keyboard for a moment to read the clipboard; a click on the plot gives it
    // back to the program.
    QVERIFY(Xdotool({"mousemove", "--sync", QString::number(ptPlot->x() + 10), QString::number(ptPlot->y() + 10),
                     "click", "1"}));
    QVERIFY(Xdotool({"key", "Escape"}));
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"

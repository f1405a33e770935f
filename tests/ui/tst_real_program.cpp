// Starts the real program on an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb), finds its
// window with xdotool, reads the screen back through Qt, and ends the program the ways a user does;
// and starts it with each option, with and without a display, to read what it answers.

#include "model/state_text.h"
#include "plot_rect.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>

#include <map>
#include <utility>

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

// The environment of this test with the changes given: NAME=VALUE sets a variable, NAME alone
// removes it.
[[nodiscard]] QProcessEnvironment EnvironmentWith(const QStringList& listChanges)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& szChange : listChanges) {
        if (szChange.contains('='))
            environment.insert(szChange.section('=', 0, 0), szChange.section('=', 1));
        else
            environment.remove(szChange);
    }
    return environment;
}

// No display of any kind: Qt is left to choose its platform itself, and finds neither an X
// server nor a Wayland compositor.
const QStringList kNoDisplay{"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "XDG_RUNTIME_DIR=/nonexistent-sinora-runtime"};
// A display number that no X server of the test machine has.
const QString kAbsentDisplay = QStringLiteral(":987");

} // namespace

class TestRealProgram : public QObject {
    Q_OBJECT
private slots:
    void opensShowsTheWaveformsAndEnds_data();
    void opensShowsTheWaveformsAndEnds();
    void copiesThePlotToTheDesktopsClipboard();
    void answersItsCommandLineAndItsDisplay_data();
    void answersItsCommandLineAndItsDisplay();
    void saysWhatItLeavesOutOfTheStateItIsGiven();
};

void TestRealProgram::opensShowsTheWaveformsAndEnds_data()
{
    QTest::addColumn<QStringList>("closing");
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("Escape") << QStringList{"key", "Escape"} << QStringList{};
    QTest::newRow("Enter") << QStringList{"key", "Return"} << QStringList{};
    // The Close button's centre, and the dialog face left of the logo, in client pixels.
    QTest::newRow("Close button") << QStringList{"click", "560", "344"} << QStringList{};
    QTest::newRow("window menu Close") << QStringList{"menu", "60", "300", "c"} << QStringList{};
    // Qt tries Wayland first, finds no compositor, and goes on to the X server.
    QTest::newRow("Escape, Wayland named but absent")
        << QStringList{"key", "Escape"}
        << QStringList{"QT_QPA_PLATFORM", "WAYLAND_DISPLAY=sinora-absent", "XDG_RUNTIME_DIR=/nonexistent-sinora-runtime"};
}

void TestRealProgram::opensShowsTheWaveformsAndEnds()
{
    QFETCH(QStringList, closing);
    QFETCH(QStringList, environment);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setProcessEnvironment(EnvironmentWith(environment));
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
    QCOMPARE(vRows.front(), QString::fromUtf8("Angle [\u00B0]\tTime [\u00B5s]\tV (in) [V]\tI (in) [A]\tV(R) [V]\tV(L) [V]\tV(C) [V]"));
    QCOMPARE(vRows.at(1), QStringLiteral("0\t0\t0\t0\t0\t1\t-1"));

    QVERIFY(Xdotool({"key", "Escape"}));
    QVERIFY(program.waitForFinished(10000));
}

void TestRealProgram::answersItsCommandLineAndItsDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    // The line that the program prints first, to standard output for an exit code of 0 and to
    // standard error otherwise; the other stream stays empty.
    QTest::addColumn<QString>("firstLine");

    const QString szUsage = QStringLiteral("Usage: %1 [options]").arg(QStringLiteral(SINORA_PROGRAM));
    const QString szVersion = QStringLiteral("Sinora %1").arg(QStringLiteral(SINORA_VERSION));
    const QString szBogus = QStringLiteral("sinora: Unknown option 'bogus'. See 'sinora --help'.");
    const QString szNeeds = QStringLiteral("sinora: Sinora needs a graphical display, and could not open %1.");
    for (const auto& [szWhere, listEnvironment] :
         {std::pair{"", QStringList{}}, std::pair{", no display", kNoDisplay}}) {
        QTest::addRow("--help%s", szWhere) << QStringList{"--help"} << listEnvironment << 0 << szUsage;
        QTest::addRow("-h%s", szWhere) << QStringList{"-h"} << listEnvironment << 0 << szUsage;
        QTest::addRow("--version%s", szWhere) << QStringList{"--version"} << listEnvironment << 0 << szVersion;
        QTest::addRow("-v%s", szWhere) << QStringList{"-v"} << listEnvironment << 0 << szVersion;
        QTest::addRow("--bogus%s", szWhere) << QStringList{"--bogus"} << listEnvironment << 2 << szBogus;
    }
    // Options come before the display: a bad one is refused before the display is looked for.
    QTest::newRow("--bogus --help") << QStringList{"--bogus", "--help"} << QStringList{} << 2 << szBogus;
    // Qt's own options would change what the window shows; they are refused like any other.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << QStringList{} << 2
                              << QStringLiteral("sinora: Unknown option 'reverse'. See 'sinora --help'.");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{} << 2
                                         << QStringLiteral("sinora: Unknown option 'platform'. See 'sinora --help'.");
    QTest::newRow("an argument") << QStringList{"circuit.txt"} << QStringList{} << 2
                                 << QStringLiteral("sinora: Unexpected argument 'circuit.txt'. See 'sinora --help'.");
    QTest::newRow("--version=2") << QStringList{"--version=2"} << QStringList{} << 2
                                 << QStringLiteral("sinora: Unexpected value after '--version'. See 'sinora --help'.");

    QTest::newRow("no display") << QStringList{} << kNoDisplay << 1
                                << szNeeds.arg(QStringLiteral("an X display (DISPLAY is not set)"));
    QTest::newRow("X display absent") << QStringList{} << (kNoDisplay + QStringList{"DISPLAY=" + kAbsentDisplay}) << 1
                                      << szNeeds.arg(QStringLiteral("the X display \"%1\"").arg(kAbsentDisplay));
    // A Wayland desktop without an X server, whose compositor has gone.
    QTest::newRow("Wayland display absent, no X display")
        << QStringList{} << (kNoDisplay + QStringList{"WAYLAND_DISPLAY=sinora-absent", "XDG_RUNTIME_DIR=/tmp"}) << 1
        << szNeeds.arg(QStringLiteral("the Wayland display \"sinora-absent\" nor an X display (DISPLAY is not set)"));
    QTest::newRow("Wayland session, nothing there")
        << QStringList{} << (kNoDisplay + QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=" + kAbsentDisplay}) << 1
        << szNeeds.arg(QStringLiteral("the Wayland display \"wayland-0\" nor the X display \"%1\"").arg(kAbsentDisplay));
    // A platform named outright is the only one Qt tries, though an X server is there.
    QTest::newRow("Wayland chosen, absent")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=sinora-absent", "XDG_RUNTIME_DIR=/tmp"}
        << 1 << szNeeds.arg(QStringLiteral("the Wayland display \"sinora-absent\""));
}

void TestRealProgram::answersItsCommandLineAndItsDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);

    QProcess program;
    program.setProcessEnvironment(EnvironmentWith(environment));
    program.start(QStringLiteral(SINORA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // No window is made, so the program ends on its own.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString szOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString szErr = QString::fromLocal8Bit(program.readAllStandardError());
    const QString& szAnswer = exitCode == 0 ? szOut : szErr;
    QCOMPARE(szAnswer.section('\n', 0, 0), firstLine);
    QVERIFY2((exitCode == 0 ? szErr : szOut).isEmpty(), qPrintable(exitCode == 0 ? szErr : szOut));
    // A complaint is one line.
    if (exitCode != 0)
        QCOMPARE(szErr.count('\n'), 1);
}

// Each field of --state that does not fit is said on a line of its own, before anything needs a
// display; the program then goes on to open its window (here: to say that there is no display).
void TestRealProgram::saysWhatItLeavesOutOfTheStateItIsGiven()
{
    const QString szState = QStringLiteral("r=20&l=2&src=q&<b>=1");
    QProcess program;
    program.setProcessEnvironment(EnvironmentWith(kNoDisplay));
    program.start(QStringLiteral(SINORA_PROGRAM), {QStringLiteral("--state"), szState});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 1);
    QStringList listExpected;
    for (const model::StateProblem& problem : model::ReadStateText(szState.toStdString()).vProblems)
        listExpected.append(QStringLiteral("sinora: ") + QString::fromStdString(model::ProblemText(problem)));
    QCOMPARE(listExpected.size(), 3);
    const QStringList listLines = QString::fromLocal8Bit(program.readAllStandardError()).split('\n');
    QCOMPARE(listLines.mid(0, 3), listExpected);
    QVERIFY(listLines.at(3).startsWith(QStringLiteral("sinora: Sinora needs a graphical display")));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

QTEST_MAIN(TestRealProgram)
#include "tst_real_program.moc"

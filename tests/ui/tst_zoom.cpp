// The window menu's zoom: Zoom In, Zoom Out and Actual Size, by their keys and from the menu, and
// every window drawn at a zoom exactly as at that screen scale. The windows at those scales come
// from window_pixels, started with QT_SCALE_FACTOR set.

#include "model/window_menu.h"
#include "model/zoom.h"
#include "res/resource.h"
#include "ui/qt_text.h"
#include "ui/window_zoom.h"
#include "window_test_support.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window as it starts on a screen of that scale, from its own process.
[[nodiscard]] QImage WindowAtScale(double dScale)
{
    QTemporaryDir dir;
    const QString szFile = dir.filePath(QStringLiteral("window.png"));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(dScale));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SINORA_WINDOW_PIXELS), {szFile});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(szFile).convertToFormat(QImage::Format_RGB32);
}

// The window menu's entry with that text.
[[nodiscard]] QAction* MenuEntry(CCircuitDlg& dlg, std::string_view szText)
{
    for (QAction* pAction : dlg.GetSystemMenu()->actions()) {
        if (pAction->text() == ToQString(szText))
            return pAction;
    }
    return nullptr;
}

struct ZoomedDialog : ShownDialog {
    ~ZoomedDialog() { window_zoom::Set(1.0); }

    void Press(int nKey, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(nKey), modifiers);
    }
};

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void drawsAsAtTheScreenScaleOfTheZoom_data();
    void drawsAsAtTheScreenScaleOfTheZoom();
    void stepsByItsKeysBetweenOneAndThreeTimes();
    void offersOnlyTheEntriesThatChangeTheZoom();
    void drawsAWindowOpenedLaterAtTheZoom();
    void keepsTheWindowOnItsScreen();
};

void TestZoom::drawsAsAtTheScreenScaleOfTheZoom_data()
{
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<double>("dZoom");
    QTest::newRow("125 %") << 1 << 1.25;
    QTest::newRow("150 %") << 2 << 1.5;
    QTest::newRow("200 %") << 4 << 2.0;
    QTest::newRow("300 %") << 6 << 3.0;
}

// Zoomed in steps from the window as it starts, and back to its actual size.
void TestZoom::drawsAsAtTheScreenScaleOfTheZoom()
{
    QFETCH(int, nSteps);
    QFETCH(double, dZoom);
    const QImage atScale = WindowAtScale(dZoom);
    QVERIFY2(!atScale.isNull(), "window_pixels wrote no picture");
    ZoomedDialog fixture;
    const QSize sizeStart = fixture.dlg.size();
    const QImage atStart = WindowPixels(fixture.dlg).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < nSteps; ++i)
        fixture.Press(Qt::Key_Plus);
    QCOMPARE(window_zoom::Current(), dZoom);
    QCOMPARE(fixture.dlg.devicePixelRatio(), dZoom);
    QCOMPARE(fixture.dlg.size(), sizeStart);
    QTRY_COMPARE(WindowPixels(fixture.dlg).size(), atScale.size());
    QTest::qWait(50);
    QCOMPARE(FirstDifference(WindowPixels(fixture.dlg).convertToFormat(QImage::Format_RGB32), atScale), QString());
    fixture.Press(Qt::Key_0);
    QCOMPARE(fixture.dlg.devicePixelRatio(), 1.0);
    QTRY_COMPARE(WindowPixels(fixture.dlg).size(), atStart.size());
    QTest::qWait(50);
    QCOMPARE(FirstDifference(WindowPixels(fixture.dlg).convertToFormat(QImage::Format_RGB32), atStart), QString());
}

void TestZoom::stepsByItsKeysBetweenOneAndThreeTimes()
{
    ZoomedDialog fixture;
    struct Step {
        int nKey;
        Qt::KeyboardModifiers modifiers;
        double dZoom;
    };
    // Plus as keyboards give it: on its own key, as Shift with =, as = alone, and on the keypad.
    const Step aSteps[] = {
        {Qt::Key_Minus, Qt::ControlModifier, 1.0},
        {Qt::Key_Plus, Qt::ControlModifier, 1.25},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5},
        {Qt::Key_Equal, Qt::ControlModifier, 1.75},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 2.0},
        {Qt::Key_Plus, Qt::ControlModifier, 2.5},
        {Qt::Key_Plus, Qt::ControlModifier, 3.0},
        {Qt::Key_Plus, Qt::ControlModifier, 3.0},
        {Qt::Key_Minus, Qt::ControlModifier, 2.5},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2.0},
        {Qt::Key_Plus, Qt::NoModifier, 2.0},
        {Qt::Key_0, Qt::ControlModifier, 1.0},
        {Qt::Key_0, Qt::ControlModifier, 1.0},
    };
    for (const Step& step : aSteps) {
        fixture.Press(step.nKey, step.modifiers);
        QCOMPARE(window_zoom::Current(), step.dZoom);
        QCOMPARE(fixture.dlg.devicePixelRatio(), step.dZoom);
    }
}

// Chooses the window menu's entry with that access key, as a keyboard user does, noting first
// which zoom entries the open menu offers.
void ChooseFromMenu(CCircuitDlg& dlg, Qt::Key eKey, std::array<bool, 3>& abOffered)
{
    WhenOpen<QMenu>([&dlg, eKey, &abOffered](QMenu* pMenu) {
        const std::string_view aszEntries[] = {model::kZoomInEntry, model::kZoomOutEntry, model::kActualSizeEntry};
        for (std::size_t i = 0; i < abOffered.size(); ++i) {
            const QAction* pEntry = MenuEntry(dlg, aszEntries[i]);
            abOffered[i] = pEntry != nullptr && pEntry->isEnabled();
        }
        QTest::keyClick(pMenu, eKey);
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), dlg.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&dlg, &event);
}

void TestZoom::offersOnlyTheEntriesThatChangeTheZoom()
{
    ZoomedDialog fixture;
    QCOMPARE(MenuEntry(fixture.dlg, model::kZoomInEntry)->shortcut().toString(), QStringLiteral("Ctrl++"));
    QCOMPARE(MenuEntry(fixture.dlg, model::kZoomOutEntry)->shortcut().toString(), QStringLiteral("Ctrl+-"));
    QCOMPARE(MenuEntry(fixture.dlg, model::kActualSizeEntry)->shortcut().toString(), QStringLiteral("Ctrl+0"));
    struct Choice {
        Qt::Key eKey; // the entry's access key, or Escape for none
        double dZoomAfter;
        std::array<bool, 3> abOffered; // Zoom In, Zoom Out, Actual Size, before the choice
    };
    const Choice aChoices[] = {
        {Qt::Key_Escape, 1.0, {true, false, false}},
        {Qt::Key_I, 1.25, {true, false, false}},
        {Qt::Key_I, 1.5, {true, true, true}},
        {Qt::Key_O, 1.25, {true, true, true}},
        {Qt::Key_S, 1.0, {true, true, true}},
    };
    for (const Choice& choice : aChoices) {
        std::array<bool, 3> abOffered{};
        ChooseFromMenu(fixture.dlg, choice.eKey, abOffered);
        QCOMPARE(abOffered, choice.abOffered);
        QCOMPARE(window_zoom::Current(), choice.dZoomAfter);
    }
    window_zoom::Set(3.0);
    std::array<bool, 3> abOffered{};
    ChooseFromMenu(fixture.dlg, Qt::Key_Escape, abOffered);
    QCOMPARE(abOffered, (std::array<bool, 3>{false, true, true}));
}

void TestZoom::drawsAWindowOpenedLaterAtTheZoom()
{
    ZoomedDialog fixture;
    fixture.Press(Qt::Key_Plus);
    fixture.Press(Qt::Key_Plus);
    QWidget other;
    other.resize(100, 50);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QCOMPARE(other.devicePixelRatio(), 1.5);
    QCOMPARE(WindowPixels(other).size(), QSize(150, 75));
}

// The offscreen platform's screen is 800 x 600 device pixels.
void TestZoom::keepsTheWindowOnItsScreen()
{
    ZoomedDialog fixture;
    fixture.dlg.move(100, 80);
    QTRY_COMPARE(fixture.dlg.pos(), QPoint(100, 80));
    // 786 x 475 device pixels: moved left only as far as it must, to the screen's right edge, and
    // not up.
    fixture.Press(Qt::Key_Plus);
    const QRect rcAvailable = fixture.dlg.screen()->availableGeometry();
    QTRY_COMPARE(fixture.dlg.frameGeometry().right(), rcAvailable.right());
    QCOMPARE(fixture.dlg.pos().y(), 64);
    // Larger than the screen: its top left corner at the screen's.
    for (int i = 0; i < 5; ++i)
        fixture.Press(Qt::Key_Plus);
    QTRY_COMPARE(fixture.dlg.frameGeometry().topLeft(), fixture.dlg.screen()->availableGeometry().topLeft());
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"

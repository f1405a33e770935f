// Every action of the main dialog with the keyboard alone: keys go to the focused control, as a
// user's do, and the tests look at readouts, buttons, the engine and the windows that open.

#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/circuit_dlg.h"
#include "ui/readout_format.h"
#include "engine/slider_scale.h"
#include "ui/tick_slider.h"
#include "window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <array>
#include <vector>

namespace {

// The tab stops of the template, in order, as they stand at the start: the checked radio button of
// each group holds its group's tab stop.
const std::vector<int> kTabStops = {IDC_SLIDER_R, IDC_SLIDER_L, IDC_SLIDER_C,   IDC_SHOW_VIN,   IDC_SHOW_IIN,
                                    IDC_SHOW_VR,  IDC_SHOW_VL,  IDC_SHOW_VC,    IDC_EDIT_R,     IDC_EDIT_L,
                                    IDC_EDIT_C,   IDC_EDIT_Z,   IDC_EDIT_PHASE, IDC_CONSTANT_V, IDC_ABOUT,
                                    IDCANCEL,     IDC_SCALE_X1};

struct Scroll {
    int nSliderId;
    ScrollCode eCode;
    int nPosition;
    friend bool operator==(const Scroll&, const Scroll&) = default;
};

// The main dialog, noting every slider notification that reaches OnHScroll.
class CNotedDlg : public CCircuitDlg {
public:
    std::vector<Scroll> vecScrolls;

protected:
    void OnHScroll(ScrollCode eCode, int nPos, CTickSlider* pSlider) override
    {
        const int nId = pSlider == GetDlgItem(IDC_SLIDER_R) ? IDC_SLIDER_R
                        : pSlider == GetDlgItem(IDC_SLIDER_L) ? IDC_SLIDER_L
                                                               : IDC_SLIDER_C;
        vecScrolls.push_back({nId, eCode, pSlider->GetPos()});
        CCircuitDlg::OnHScroll(eCode, nPos, pSlider);
    }
};

// Presses a key on whatever has the focus.
void Press(Qt::Key eKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), eKey, modifiers);
}

// The main dialog, created, shown and active, the focus where the dialog put it.
struct DialogFixture {
    CNotedDlg dlg;

    DialogFixture()
    {
        dlg.Create();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }

    // A window manager activates the dialog again once a menu of it has closed; the offscreen
    // platform leaves that to the program.
    void Reactivate()
    {
        dlg.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &dlg);
    }

    [[nodiscard]] QWidget* Item(int nId) const { return dlg.GetDlgItem(nId); }
    [[nodiscard]] QString Text(int nId) const { return qobject_cast<QLineEdit*>(Item(nId))->text(); }
    [[nodiscard]] bool Checked(int nId) const { return dlg.IsDlgButtonChecked(nId) == BST_CHECKED; }
    [[nodiscard]] const CWaveformPlot& Plot() const { return dlg.Plot(); }
    [[nodiscard]] QRgb SwatchColour(int nId) const { return qobject_cast<QLabel*>(Item(nId))->pixmap().toImage().pixel(2, 2); }

    // Tabs from the start of the dialog to a tab stop, the way a user gets there.
    void TabTo(int nId) const
    {
        QCOMPARE(QApplication::focusWidget(), Item(IDC_SLIDER_R));
        for (int i = 0; QApplication::focusWidget() != Item(nId); ++i) {
            QVERIFY2(i < 20, "the control is no tab stop");
            Press(Qt::Key_Tab);
        }
    }

    [[nodiscard]] bool PlotOnScreenIsComposite() const
    {
        return PlotDifference(dlg.screen()->grabWindow(dlg.winId()).toImage(), 1.0, Plot().Composite()).isEmpty();
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabsThroughTheTabStopsInTemplateOrder();
    void movesTheTabStopOfARadioGroupToItsCheckedButton();
    void movesEachSliderByItsKeys_data();
    void movesEachSliderByItsKeys();
    void togglesTheVisibilityBoxesBySpace();
    void choosesRadioButtonsByArrowsRoundTheirGroup_data();
    void choosesRadioButtonsByArrowsRoundTheirGroup();
    void keepsTheChosenRadioButtonOnSpace();
    void opensTheWindowMenuByTheMenuKeyAndShiftF10_data();
    void opensTheWindowMenuByTheMenuKeyAndShiftF10();
    void leavesAReadoutItsOwnMenu();
    void readsAReadoutWithoutSelectingItAndCopiesItWhole();
    void escapeClosesTheAboutBoxThenTheWindow();
};

void TestKeyboard::tabsThroughTheTabStopsInTemplateOrder()
{
    DialogFixture fixture;
    QCOMPARE(QApplication::focusWidget(), fixture.Item(kTabStops.front()));
    QCOMPARE(TabRoundMismatch(fixture.dlg, kTabStops), QString());
    QCOMPARE(TabRoundMismatch(fixture.dlg, kTabStops, true), QString());
    // Nothing but the keys changed.
    QCOMPARE(fixture.Text(IDC_EDIT_R), QStringLiteral("1.0"));
    QVERIFY(fixture.dlg.vecScrolls.empty());
}

void TestKeyboard::movesTheTabStopOfARadioGroupToItsCheckedButton()
{
    DialogFixture fixture;
    // Choosing "Constant I" and "x10", by mouse here, moves their groups' tab stops to them.
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_I), Qt::LeftButton);
    QTest::mouseClick(fixture.Item(IDC_SCALE_X10), Qt::LeftButton);
    fixture.Item(IDC_SLIDER_R)->setFocus();
    std::vector<int> vecExpected = kTabStops;
    vecExpected[13] = IDC_CONSTANT_I;
    vecExpected[16] = IDC_SCALE_X10;
    QCOMPARE(TabRoundMismatch(fixture.dlg, vecExpected), QString());
}

void TestKeyboard::movesEachSliderByItsKeys_data()
{
    QTest::addColumn<int>("sliderId");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("position");
    struct Row {
        const char* szKey;
        Qt::Key eKey;
        ScrollCode eCode;
        int nPosition; // from 100
    };
    // The steps are the slider's own: one position a line, ten a page.
    const std::array<Row, 8> rows{{
        {"Right", Qt::Key_Right, ScrollCode::LineDown, 101},
        {"Left", Qt::Key_Left, ScrollCode::LineUp, 99},
        {"Up", Qt::Key_Up, ScrollCode::LineDown, 101},
        {"Down", Qt::Key_Down, ScrollCode::LineUp, 99},
        {"Page Up", Qt::Key_PageUp, ScrollCode::PageDown, 110},
        {"Page Down", Qt::Key_PageDown, ScrollCode::PageUp, 90},
        {"Home", Qt::Key_Home, ScrollCode::Top, 0},
        {"End", Qt::Key_End, ScrollCode::Bottom, 200},
    }};
    const std::array<std::pair<int, const char*>, 3> sliders{{{IDC_SLIDER_R, "R"}, {IDC_SLIDER_L, "L"}, {IDC_SLIDER_C, "C"}}};
    for (const auto& [nSlider, szSlider] : sliders) {
        for (const Row& row : rows)
            QTest::addRow("%s %s", szSlider, row.szKey)
                << nSlider << int(row.eKey) << int(row.eCode) << row.nPosition;
    }
}

void TestKeyboard::movesEachSliderByItsKeys()
{
    QFETCH(int, sliderId);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, position);
    DialogFixture fixture;
    fixture.TabTo(sliderId);

    Press(static_cast<Qt::Key>(key));
    // The key's step and its release both reach OnHScroll, with the new position in place.
    const std::vector<Scroll> vecExpected = {{sliderId, static_cast<ScrollCode>(code), position},
                                             {sliderId, ScrollCode::EndTrack, position}};
    QCOMPARE(fixture.dlg.vecScrolls, vecExpected);
    const double dValue = slider_scale::ValueOf(position);
    const int nOffset = sliderId - IDC_SLIDER_R;
    QCOMPARE(fixture.Text(IDC_EDIT_R + nOffset), FormatReadout(dValue));
    const std::array<double, 3> values = {fixture.Plot().R(), fixture.Plot().L(), fixture.Plot().C()};
    QCOMPARE(values[static_cast<std::size_t>(nOffset)], dValue);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), FormatReadout(fixture.Plot().Z()));
    QVERIFY(fixture.PlotOnScreenIsComposite());
}

void TestKeyboard::togglesTheVisibilityBoxesBySpace()
{
    DialogFixture fixture;
    const auto flags = [&fixture] { return ShownTraces(fixture.Plot()); };
    fixture.TabTo(IDC_SHOW_VIN);
    for (int nOffset = 0; nOffset < 5; ++nOffset) {
        const int nBox = IDC_SHOW_VIN + nOffset;
        QCOMPARE(QApplication::focusWidget(), fixture.Item(nBox));
        std::array<bool, 5> expected = {true, true, true, true, true};
        Press(Qt::Key_Space);
        expected[static_cast<std::size_t>(nOffset)] = false;
        QVERIFY(!fixture.Checked(nBox));
        QCOMPARE(flags(), expected);
        QVERIFY(fixture.PlotOnScreenIsComposite());

        // Each box is the only control of its group that takes the focus: the arrow keys leave
        // the focus and the box as they are.
        for (Qt::Key eKey : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            Press(eKey);
            QCOMPARE(QApplication::focusWidget(), fixture.Item(nBox));
        }
        QCOMPARE(flags(), expected);

        Press(Qt::Key_Space);
        QVERIFY(fixture.Checked(nBox));
        QCOMPARE(flags(), (std::array<bool, 5>{true, true, true, true, true}));
        Press(Qt::Key_Tab);
    }
}

void TestKeyboard::choosesRadioButtonsByArrowsRoundTheirGroup_data()
{
    QTest::addColumn<int>("firstId");
    QTest::addColumn<int>("secondId");
    // The push button that shares the options' control group in the template, and sits next to them.
    QTest::addColumn<int>("buttonId");
    QTest::newRow("Input") << IDC_CONSTANT_V << IDC_CONSTANT_I << IDC_ABOUT;
    QTest::newRow("Scale") << IDC_SCALE_X1 << IDC_SCALE_X10 << IDCANCEL;
}

void TestKeyboard::choosesRadioButtonsByArrowsRoundTheirGroup()
{
    QFETCH(int, firstId);
    QFETCH(int, secondId);
    QFETCH(int, buttonId);
    DialogFixture fixture;
    const auto engineShows = [&fixture](int nId) {
        const CWaveformPlot& plot = fixture.Plot();
        switch (nId) {
        case IDC_CONSTANT_V: return plot.IsConstantV();
        case IDC_CONSTANT_I: return plot.IsConstantV() == false;
        case IDC_SCALE_X1: return plot.FullScale() == 1.5;
        default: return plot.FullScale() == 15.0;
        }
    };
    const auto chosen = [&](int nId) {
        const int nOther = nId == firstId ? secondId : firstId;
        return QApplication::focusWidget() == fixture.Item(nId) && fixture.Checked(nId) && !fixture.Checked(nOther) &&
               engineShows(nId) && fixture.PlotOnScreenIsComposite();
    };

    // Each arrow moves to the other option and chooses it; both ends wrap round within the two.
    fixture.TabTo(firstId);
    for (const auto& [eKey, nTo] : std::array<std::pair<Qt::Key, int>, 6>{{{Qt::Key_Down, secondId},
                                                                            {Qt::Key_Down, firstId},
                                                                            {Qt::Key_Right, secondId},
                                                                            {Qt::Key_Up, firstId},
                                                                            {Qt::Key_Up, secondId},
                                                                            {Qt::Key_Left, firstId}}}) {
        Press(eKey);
        QVERIFY2(chosen(nTo), qPrintable(QStringLiteral("key %1").arg(eKey, 0, 16)));
    }
    const bool bSourceGroup = firstId == IDC_CONSTANT_V;
    if (bSourceGroup) {
        QCOMPARE(fixture.SwatchColour(IDC_SWATCH_VIN), qRgb(255, 255, 255));
        QCOMPARE(fixture.SwatchColour(IDC_SWATCH_IIN), qRgb(255, 0, 0));
    }

    // The push button beside them keeps the focus on every arrow, and chooses nothing.
    Press(Qt::Key_Down);
    fixture.Item(buttonId)->setFocus(Qt::TabFocusReason);
    for (Qt::Key eKey : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        Press(eKey);
        QCOMPARE(QApplication::focusWidget(), fixture.Item(buttonId));
    }
    QVERIFY(fixture.Checked(secondId) && engineShows(secondId));
    QCOMPARE(CountAboutBoxes(true), 0);
    QVERIFY(fixture.dlg.isVisible());

    // Tab leaves the group from its chosen option, and Shift+Tab comes back to that option.
    fixture.Item(secondId)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fixture.Item(bSourceGroup ? IDC_ABOUT : IDC_SLIDER_R));
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), fixture.Item(secondId));
    // The other group kept its choice throughout.
    QVERIFY(fixture.Checked(bSourceGroup ? IDC_SCALE_X1 : IDC_CONSTANT_V));
}

void TestKeyboard::keepsTheChosenRadioButtonOnSpace()
{
    DialogFixture fixture;
    fixture.TabTo(IDC_SCALE_X1);
    Press(Qt::Key_Space);
    QVERIFY(fixture.Checked(IDC_SCALE_X1) && !fixture.Checked(IDC_SCALE_X10));
    QCOMPARE(fixture.Plot().FullScale(), 1.5);
    QCOMPARE(QApplication::focusWidget(), fixture.Item(IDC_SCALE_X1));
}

void TestKeyboard::opensTheWindowMenuByTheMenuKeyAndShiftF10_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<bool>("shiftF10");
    for (const auto& [nId, szFocus] : std::array<std::pair<int, const char*>, 4>{
             {{IDC_SLIDER_L, "slider"}, {IDC_SHOW_VR, "check box"}, {IDC_CONSTANT_V, "radio button"}, {IDCANCEL, "Close"}}}) {
        QTest::addRow("menu key on %s", szFocus) << nId << false;
        QTest::addRow("Shift+F10 on %s", szFocus) << nId << true;
    }
}

void TestKeyboard::opensTheWindowMenuByTheMenuKeyAndShiftF10()
{
    QFETCH(int, focusId);
    QFETCH(bool, shiftF10);
    DialogFixture fixture;
    fixture.TabTo(focusId);
    const auto pressMenuKey = [shiftF10] { shiftF10 ? Press(Qt::Key_F10, Qt::ShiftModifier) : Press(Qt::Key_Menu); };

    // Escape closes the menu alone.
    QMenu* pSeen = nullptr;
    WhenOpen<QMenu>([&pSeen](QMenu* pMenu) {
        pSeen = pMenu;
        QTest::keyClick(pMenu, Qt::Key_Escape);
    });
    pressMenuKey();
    QCOMPARE(pSeen, fixture.dlg.GetSystemMenu());
    QVERIFY(fixture.dlg.isVisible());
    QCOMPARE(CountAboutBoxes(true), 0);
    // The focus goes back where it was once the dialog is active again.
    fixture.Reactivate();
    QCOMPARE(QApplication::focusWidget(), fixture.Item(focusId));

    // Its About entry, by its access key, opens the About box; Escape closes that.
    int nAboutBoxes = 0;
    WhenOpen<QMenu>([&nAboutBoxes](QMenu* pMenu) {
        WhenOpen<CAboutDlg>([&nAboutBoxes](CAboutDlg* pAbout) {
            nAboutBoxes = CountAboutBoxes(true);
            QTest::keyClick(pAbout->focusWidget(), Qt::Key_Escape);
        });
        QTest::keyClick(pMenu, Qt::Key_A);
    });
    pressMenuKey();
    QCOMPARE(nAboutBoxes, 1);
    QCOMPARE(CountAboutBoxes(true), 0);
    QVERIFY(fixture.dlg.isVisible());
    fixture.Reactivate();
    QCOMPARE(QApplication::focusWidget(), fixture.Item(focusId));
    // The slider, boxes and buttons are as they were.
    QVERIFY(fixture.dlg.vecScrolls.empty());
    QVERIFY(fixture.Checked(IDC_SHOW_VR) && fixture.Checked(IDC_CONSTANT_V));
}

void TestKeyboard::leavesAReadoutItsOwnMenu()
{
    DialogFixture fixture;
    fixture.TabTo(IDC_EDIT_Z);
    // An edit has a context menu of its own (copy, select all), which the keys open as they would
    // anywhere else; it is shown without a loop of its own.
    QMenu* pSeen = nullptr;
    WhenOpen<QMenu>([&pSeen](QMenu* pMenu) {
        pSeen = pMenu;
        QTest::keyClick(pMenu, Qt::Key_Escape);
    });
    Press(Qt::Key_Menu);
    QTRY_VERIFY(pSeen != nullptr);
    QVERIFY(pSeen != fixture.dlg.GetSystemMenu());
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), QStringLiteral("1.0"));
}

void TestKeyboard::escapeClosesTheAboutBoxThenTheWindow()
{
    // Each step notes what it saw and goes on whatever it saw, so that no window is left open.
    CNotedDlg dlg;
    bool bOnAboutButton = false;
    bool bAboutSeen = false;
    bool bBackOnAboutButton = false;
    WhenOpen<CCircuitDlg>([&](CCircuitDlg* pMain) {
        if (!QTest::qWaitForWindowActive(pMain)) {
            pMain->close();
            return;
        }
        for (int i = 0; i < 14; ++i)
            Press(Qt::Key_Tab);
        bOnAboutButton = QApplication::focusWidget() == dlg.GetDlgItem(IDC_ABOUT);
        WhenOpen<CAboutDlg>([&](CAboutDlg* pAbout) {
            bAboutSeen = true;
            QTest::keyClick(pAbout->focusWidget(), Qt::Key_Escape);
            // Once the box has closed, Escape closes the main dialog.
            WhenOpen<CCircuitDlg>([&](CCircuitDlg* pBack) {
                pBack->activateWindow(); // as a window manager does once the box has gone
                bBackOnAboutButton = QTest::qWaitFor([&] { return QApplication::focusWidget() == dlg.GetDlgItem(IDC_ABOUT); });
                if (bBackOnAboutButton)
                    Press(Qt::Key_Escape);
                else
                    pBack->close();
            });
        });
        Press(Qt::Key_Space);
    });
    QCOMPARE(dlg.DoModal(), IDCANCEL);
    QVERIFY(bOnAboutButton);
    QVERIFY(bAboutSeen);
    QVERIFY(bBackOnAboutButton);
    QCOMPARE(CountAboutBoxes(true), 0);
    QVERIFY(!dlg.isVisible());
}

void TestKeyboard::readsAReadoutWithoutSelectingItAndCopiesItWhole()
{
    // A screen reader would say the selection of each box come and go as Tab passes through.
    DialogFixture fixture;
    fixture.TabTo(IDC_EDIT_Z);
    auto* pZ = qobject_cast<QLineEdit*>(fixture.Item(IDC_EDIT_Z));
    QVERIFY(!pZ->hasSelectedText());
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1.0"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), pZ);
    QVERIFY(!pZ->hasSelectedText());
    // A part selected by the user is what Ctrl+C copies.
    pZ->setSelection(0, 1);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

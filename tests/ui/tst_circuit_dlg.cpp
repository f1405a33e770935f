/*
 * Drives the main dialog the way a user does and checks what follows: slider steps, clicks, keys
 * and the window menu, against the readouts, buttons, the plot engine's state and the pixels on
 * screen. DialogFixture adds to ShownDialog helpers that step a slider onto a position from its
 * neighbour, click a control, and grab the window without handling events. Another helper checks
 * that the plotted rectangle matches the engine's composite. Other tests open the dialog in a
 * state read from a state text, compare it with one brought there by clicks, open the About box,
 * and end the modal dialog in each way. Handlers passed to WhenOpen act on a window or menu once
 * it opens.
 */
#include "plot_internals.h"
#include "model/start_state.h"
#include "model/state_text.h"
#include "model/traces.h"
#include "res/dialog_template.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/circuit_app.h"
#include "ui/circuit_dlg.h"
#include "ui/plot_copy.h"
#include "ui/pictures.h"
#include "ui/readout_format.h"
#include "ui/tick_slider.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The tick positions every slider is expected to carry, compared in startsInTheDesignedState.
const std::vector<int> kTics = {0, 100, 130, 147, 160, 169, 177, 184, 190, 195};
// The factor the phase readout is expected to use; showsZAndPhase builds a phase that only reads
// right with it.
constexpr double kDegreesPerRadian = 57.295779513;

// The colours read at pixel (2, 2) of the V (in) and I (in) swatches in the two source modes.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// The main dialog, created and shown.
struct DialogFixture : ShownDialog {
    // Writes straight into the line edit, past the dialog's own handling. It is used to scribble
    // over readouts.
    void SetText(int nId, const QString& szText) const { qobject_cast<QLineEdit*>(dlg.GetDlgItem(nId))->setText(szText); }
    [[nodiscard]] const CWaveformPlot& Plot() const { return dlg.Plot(); }

    // What the window shows now, read back from the screen without handling any event first.
    [[nodiscard]] QImage Screen() const { return dlg.screen()->grabWindow(dlg.winId()).toImage(); }

    // Brings the slider to nPosition the way a user does: one step from the neighbouring position.
    void MoveSliderTo(int nId, int nPosition) const
    {
        // Steps onto nPosition from below, or from above when it is 0. The last step goes through
        // triggerAction, as a key does. Example: 200 is reached by SetPos(199) and one add step.
        CTickSlider* pSlider = Slider(nId);
        const bool bFromBelow = nPosition > 0;
        pSlider->SetPos(bFromBelow ? nPosition - 1 : nPosition + 1);
        pSlider->triggerAction(bFromBelow ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    }

    // The qualified call reaches the free ThumbCentre, not this member.
    [[nodiscard]] QPoint ThumbCentre(int nId) const { return ::ThumbCentre(Slider(nId)); }

    void Click(int nId) const { QTest::mouseClick(dlg.GetDlgItem(nId), Qt::LeftButton); }

    // The plot rectangle of the screen equals the engine's composite, pixel for pixel.
    void VerifyPlotOnScreen() const { QCOMPARE(PlotDifference(Screen(), 1.0, Plot().Composite()), QString()); }
};

} // namespace

class TestCircuitDlg : public QObject {
    Q_OBJECT
private slots:
    void startsInTheDesignedState();
    void appendsItsEntriesToTheWindowMenu();
    void opensInTheStateItIsGivenAndCopiesItsLink_data();
    void opensInTheStateItIsGivenAndCopiesItsLink();
    void mapsSliderPositionsToReadouts_data();
    void mapsSliderPositionsToReadouts();
    void showsZAndPhase_data();
    void showsZAndPhase();
    void computesZAndPhaseFromTheSliders_data();
    void computesZAndPhaseFromTheSliders();
    void repeatsTheUpdateOnEveryNotification();
    void swapsTheLegendWithTheSource();
    void passesCheckBoxStatesToThePlot_data();
    void passesCheckBoxStatesToThePlot();
    void passesTheScaleToThePlot();
    void opensAModalAboutBoxFromTheButtonAndTheMenu();
    void showsTheCompositeOnScreenBeforeEachHandlerReturns();
    void drawsTheSchematicByAndAndTheLogoWithItsKeyColourClear();
    void inksTheSchematicAnewWhenThePaletteChanges();
    void paintsNothingBeforeItIsCreated();
    void endsInEveryWay_data();
    void endsInEveryWay();
    void endsTheApplication();
};

void TestCircuitDlg::startsInTheDesignedState()
{
    // The template's swatches show the legend of the start's source mode, which the model names.
    for (const res::ControlTemplate& control : res::MainDialogTemplate().controls) {
        for (const model::TraceInfo& trace : model::kTraces) {
            if (control.nId == trace.nSwatchId)
                QCOMPARE(control.nImage, model::InfoOf(model::ColourOf(trace, model::kStartConstantV)).nSwatchPicture);
        }
    }
    DialogFixture fixture;
    QCOMPARE(fixture.Text(IDC_EDIT_R), QStringLiteral("1.0"));
    QCOMPARE(fixture.Text(IDC_EDIT_L), QStringLiteral("1.0"));
    QCOMPARE(fixture.Text(IDC_EDIT_C), QStringLiteral("1.0"));
    QCOMPARE(fixture.Text(IDC_EDIT_Z), QStringLiteral("1.0"));
    QCOMPARE(fixture.Text(IDC_EDIT_PHASE), QStringLiteral("0.0"));
    for (int nId : {IDC_SLIDER_R, IDC_SLIDER_L, IDC_SLIDER_C}) {
        CTickSlider* pSlider = fixture.Slider(nId);
        QCOMPARE(pSlider->minimum(), 0);
        QCOMPARE(pSlider->maximum(), 200);
        QCOMPARE(pSlider->GetPos(), 100);
        QCOMPARE(pSlider->value(), 100);
        QCOMPARE(pSlider->Tics(), kTics);
    }
    for (int nId = IDC_SHOW_VIN; nId <= IDC_SHOW_VC; ++nId)
        QCOMPARE(fixture.dlg.IsDlgButtonChecked(nId), unsigned{BST_CHECKED});
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(IDC_CONSTANT_V), unsigned{BST_CHECKED});
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(IDC_CONSTANT_I), unsigned{BST_UNCHECKED});
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(IDC_SCALE_X1), unsigned{BST_CHECKED});
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(IDC_SCALE_X10), unsigned{BST_UNCHECKED});

    const CWaveformPlot& plot = fixture.Plot();
    QCOMPARE(plot.R(), 1.0);
    QCOMPARE(plot.L(), 1.0);
    QCOMPARE(plot.C(), 1.0);
    QVERIFY(plot.IsConstantV());
    // The full scale is 1.5 at x1; passesTheScaleToThePlot checks 15.0 at x10.
    QCOMPARE(plot.FullScale(), 1.5);
    for (std::size_t t = 0; t < waveform::kTraceCount; ++t)
        QVERIFY(plot.IsShown(static_cast<waveform::Trace>(t)));
    // The plot's owner pointer, reached through PlotInternals, must be this dialog.
    QCOMPARE(PlotInternals::Dlg(plot), static_cast<IPlotOwner*>(&fixture.dlg));
    // The plot is 371 by 220, the size of kPlotRect.
    QCOMPARE(plot.Width(), 371);
    QCOMPARE(plot.Height(), 220);

    // The focus starts on the R slider; the window carries the program's icon in both sizes.
    QCOMPARE(fixture.dlg.focusWidget(), fixture.dlg.GetDlgItem(IDC_SLIDER_R));
    const QIcon icon = fixture.dlg.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
}

void TestCircuitDlg::appendsItsEntriesToTheWindowMenu()
{
    DialogFixture fixture;
    // Ten entries in order: two copies, a separator, three zooms, a separator, close, a separator
    // and About. Each entry's data carries its command id.
    const QList<QAction*> listActions = fixture.dlg.GetSystemMenu()->actions();
    QCOMPARE(listActions.size(), 10);
    QCOMPARE(listActions.at(0)->text(), QStringLiteral("Copy &Plot"));
    QCOMPARE(listActions.at(0)->data().toInt(), IDM_COPYPLOT);
    QCOMPARE(listActions.at(0)->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(listActions.at(1)->text(), QStringLiteral("Copy &Link"));
    QCOMPARE(listActions.at(1)->data().toInt(), IDM_COPYLINK);
    QVERIFY(listActions.at(2)->isSeparator());
    QCOMPARE(listActions.at(3)->text(), QStringLiteral("Zoom &In"));
    QCOMPARE(listActions.at(3)->data().toInt(), IDM_ZOOMIN);
    QCOMPARE(listActions.at(4)->text(), QStringLiteral("Zoom &Out"));
    QCOMPARE(listActions.at(4)->data().toInt(), IDM_ZOOMOUT);
    QCOMPARE(listActions.at(5)->text(), QStringLiteral("Actual &Size"));
    QCOMPARE(listActions.at(5)->data().toInt(), IDM_ACTUALSIZE);
    QVERIFY(listActions.at(6)->isSeparator());
    // The close entry is identified by its SC_CLOSE data, not by its text.
    QCOMPARE(listActions.at(7)->data().toUInt(), SC_CLOSE);
    QVERIFY(listActions.at(8)->isSeparator());
    QCOMPARE(listActions.at(9)->text(), QStringLiteral("&About Sinora..."));
    QCOMPARE(listActions.at(9)->data().toInt(), 16);
}

void TestCircuitDlg::opensInTheStateItIsGivenAndCopiesItsLink_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("worksheet") << QStringLiteral("r=2.2&l=1&c=0.47&src=i");
    QTest::newRow("lowest, constant I, x10, nothing shown") << QStringLiteral("r=0.1&l=0.1&c=0.1&src=i&scale=10&show=");
    QTest::newRow("highest, two shown") << QStringLiteral("r=10&l=10&c=10&show=iin,vc");
    QTest::newRow("a page's link") << QStringLiteral("https://example.org/sinora/index.html#c=3.3&scale=10&show=vin,vr,vl");
    QTest::newRow("bad fields keep the start") << QStringLiteral("r=20&l=2&src=q&show=vin,zz");
}

// The window opened in a state shows what a window brought there by a user shows: the same
// readouts, buttons, legend and plot; and Copy Link gives the state's text.
void TestCircuitDlg::opensInTheStateItIsGivenAndCopiesItsLink()
{
    QFETCH(QString, state);
    // Any problems in reading the text are ignored here. The state as read, with fields that fail
    // kept at the start's values, is what the window opens in.
    const model::WindowState stGiven = model::ReadStateText(state.toStdString()).state;
    CCircuitDlg given(stGiven);
    given.Create();
    given.show();
    QVERIFY(QTest::qWaitForWindowExposed(&given));

    // The second dialog reaches the same state by user actions. Sliders away from the start
    // position are stepped there, and boxes that should be unchecked are clicked, since all start
    // checked.
    DialogFixture driven;
    for (std::size_t i = 0; i < model::kSliders.size(); ++i)
        if (stGiven.anPositions[i] != model::StartPosition())
            driven.MoveSliderTo(model::kSliders[i].nSliderId, stGiven.anPositions[i]);
    for (std::size_t i = 0; i < model::kTraces.size(); ++i)
        if (!stGiven.abShown[i])
            driven.Click(model::kTraces[i].nShowId);
    // Clicking a radio button that is already checked leaves it checked, so the source and scale
    // are always clicked.
    driven.Click(stGiven.bConstantV ? IDC_CONSTANT_V : IDC_CONSTANT_I);
    driven.Click(model::kScales.at(stGiven.nScale).nButtonId);

    const auto item = [&given](int nId) { return given.GetDlgItem(nId); };
    for (const int nId : {IDC_EDIT_R, IDC_EDIT_L, IDC_EDIT_C, IDC_EDIT_Z, IDC_EDIT_PHASE})
        QCOMPARE(qobject_cast<QLineEdit*>(item(nId))->text(), driven.Text(nId));
    for (const model::SliderInfo& slider : model::kSliders)
        QCOMPARE(qobject_cast<CTickSlider*>(item(slider.nSliderId))->GetPos(), driven.Slider(slider.nSliderId)->GetPos());
    for (const int nId : {IDC_SHOW_VIN, IDC_SHOW_IIN, IDC_SHOW_VR, IDC_SHOW_VL, IDC_SHOW_VC, IDC_CONSTANT_V,
                          IDC_CONSTANT_I, IDC_SCALE_X1, IDC_SCALE_X10})
        QCOMPARE(qobject_cast<QAbstractButton*>(item(nId))->isChecked(),
                 qobject_cast<QAbstractButton*>(driven.Item(nId))->isChecked());
    for (const model::TraceInfo& trace : model::kTraces)
        QCOMPARE(item(trace.nSwatchId)->accessibleName(), driven.Item(trace.nSwatchId)->accessibleName());
    const raster::CSurface& composite = given.Plot().Composite();
    const raster::CSurface& expected = driven.Plot().Composite();
    QCOMPARE(composite.Width(), expected.Width());
    QCOMPARE(composite.Height(), expected.Height());
    // Compares Pitch times Height bytes, which covers every row of both surfaces whole.
    QVERIFY(std::memcmp(composite.Bits(), expected.Bits(), composite.Pitch() * static_cast<std::size_t>(composite.Height())) == 0);
    // The screen must show the same composite as well.
    QCOMPARE(PlotDifference(given.screen()->grabWindow(given.winId()).toImage(), 1.0, composite), QString());

    // Copy Link gives the state as it is now, after a user has moved on from it.
    model::WindowState stNow = stGiven;
    auto* pR = qobject_cast<CTickSlider*>(item(IDC_SLIDER_R));
    // Steps R up one position, or down when it is already at the top, and records the same change
    // in stNow.
    const bool bUp = pR->GetPos() < model::kMaxPosition;
    pR->triggerAction(bUp ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    stNow.anPositions[0] += bUp ? 1 : -1;
    // Clearing first means a stale clipboard text cannot pass the check.
    QGuiApplication::clipboard()->clear();
    // The context menu event opens the window menu, and L picks its Copy Link entry by access key.
    WhenOpen<QMenu>([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_L); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), given.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&given, &event);
    const model::ReadState copied = model::ReadStateText(QGuiApplication::clipboard()->text().toStdString());
    QVERIFY(copied.vProblems.empty());
    // The copied text must read without problems and give the state after the step, not the state
    // the window opened in.
    QVERIFY(copied.state == stNow);
}

void TestCircuitDlg::mapsSliderPositionsToReadouts_data()
{
    QTest::addColumn<int>("sliderId");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("readout");
    struct Row {
        int nPosition;
        const char* szReadout;
    };
    // The same positions and readouts apply to all three sliders.
    const std::vector<Row> rows = {{0, "0.1"},   {17, "0.1"},  {18, "0.2"},  {39, "0.2"},  {40, "0.3"},  {100, "1.0"},
                                   {130, "2.0"}, {169, "4.9"}, {184, "6.9"}, {185, "7.1"}, {200, "10.0"}};
    const std::vector<std::pair<int, const char*>> sliders = {{IDC_SLIDER_R, "R"}, {IDC_SLIDER_L, "L"}, {IDC_SLIDER_C, "C"}};
    for (const auto& [nSlider, szName] : sliders) {
        for (const Row& row : rows)
            QTest::addRow("%s at %d", szName, row.nPosition) << nSlider << row.nPosition << QString::fromLatin1(row.szReadout);
    }
}

void TestCircuitDlg::mapsSliderPositionsToReadouts()
{
    QFETCH(int, sliderId);
    QFETCH(int, position);
    QFETCH(QString, readout);
    DialogFixture fixture;
    fixture.MoveSliderTo(sliderId, position);

    // Relies on the readout ids following the slider ids in order.
    const int nOffset = sliderId - IDC_SLIDER_R;
    QCOMPARE(fixture.Text(IDC_EDIT_R + nOffset), readout);
    // The engine gets the full value, not the rounded text; the other two components stay.
    const std::array<double, 3> values = {fixture.Plot().R(), fixture.Plot().L(), fixture.Plot().C()};
    // Compared exactly with 10^(position/100 − 1). Position 130 gives 10^0.3, about 1.995, which
    // reads "2.0" though the value lies below 2, as checked below.
    QCOMPARE(values[static_cast<std::size_t>(nOffset)], std::pow(10.0, position * 0.01 - 1.0));
    // The indices cycle through the other two components, which stay at the start's 1.0.
    QCOMPARE(values[static_cast<std::size_t>((nOffset + 1) % 3)], 1.0);
    QCOMPARE(values[static_cast<std::size_t>((nOffset + 2) % 3)], 1.0);
    if (position == 0)
        QCOMPARE(values[static_cast<std::size_t>(nOffset)], 0.1);
    if (position == 200)
        QCOMPARE(values[static_cast<std::size_t>(nOffset)], 10.0);
    if (position == 130)
        QVERIFY(values[static_cast<std::size_t>(nOffset)] < 2.0);
}

void TestCircuitDlg::showsZAndPhase_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("phase");
    QTest::addColumn<QString>("zText");
    QTest::addColumn<QString>("phaseText");
    QTest::newRow("unit") << 1.0 << 0.0 << "1.0" << "0.0";
    // A negative zero, and a tiny negative phase that rounds to zero, both show the sign.
    QTest::newRow("negative zero phase") << 1.0 << -0.0 << "1.0" << "-0.0";
    QTest::newRow("tiny negative phase") << 1.0 << -1e-17 << "1.0" << "-0.0";
    // The phase is given in radians and shown in degrees: 1.0 becomes 57.3. Z is shown unscaled
    // with one decimal, so 141.42 reads "141.4".
    QTest::newRow("Z unscaled") << 141.42 << 1.0 << "141.4" << "57.3";
    // −1.5605 times about 57.296 is about −89.41, which reads "-89.4".
    QTest::newRow("almost -90 degrees") << 9.9 << -1.5605 << "9.9" << "-89.4";
    // 180 / pi would give 0.35000000000050 and so 0.4.
    QTest::newRow("the literal factor") << 2.0 << 0.35 / kDegreesPerRadian << "2.0" << "0.3";
}

void TestCircuitDlg::showsZAndPhase()
{
    QFETCH(double, z);
    QFETCH(double, phase);
    QFETCH(QString, zText);
    QFETCH(QString, phaseText);
    DialogFixture fixture;
    // ShowImpedance writes both readouts from the given numbers, with no slider involved.
    fixture.dlg.ShowImpedance(z, phase);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), zText);
    QCOMPARE(fixture.Text(IDC_EDIT_PHASE), phaseText);
}

void TestCircuitDlg::computesZAndPhaseFromTheSliders_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("zText");
    QTest::addColumn<QString>("phaseText");
    QTest::newRow("all 1.0") << 100 << 100 << 100 << "1.0" << "0.0";
    QTest::newRow("all 0.1") << 0 << 0 << 0 << "9.9" << "-89.4";
    QTest::newRow("R 1, L 10, C 10") << 100 << 200 << 200 << "10.0" << "84.2";
    // L and C positions adding up to 200 cancel the reactances up to rounding, which can leave a
    // tiny negative phase.
    QTest::newRow("L 8 + C 192") << 100 << 8 << 192 << "1.0" << "-0.0";
    QTest::newRow("L 3 + C 197") << 100 << 3 << 197 << "1.0" << "0.0";
}

void TestCircuitDlg::computesZAndPhaseFromTheSliders()
{
    QFETCH(int, r);
    QFETCH(int, l);
    QFETCH(int, c);
    QFETCH(QString, zText);
    QFETCH(QString, phaseText);
    DialogFixture fixture;
    // Each slider is stepped onto its position from a neighbour, in the order R, L, C.
    fixture.MoveSliderTo(IDC_SLIDER_R, r);
    fixture.MoveSliderTo(IDC_SLIDER_L, l);
    fixture.MoveSliderTo(IDC_SLIDER_C, c);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), zText);
    QCOMPARE(fixture.Text(IDC_EDIT_PHASE), phaseText);
}

void TestCircuitDlg::repeatsTheUpdateOnEveryNotification()
{
    DialogFixture fixture;
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_L);
    // Writes "x" into the L, Z and phase readouts, so the checks that follow can tell whether the
    // dialog wrote them again.
    const auto scribble = [&fixture] {
        for (int nId : {IDC_EDIT_L, IDC_EDIT_Z, IDC_EDIT_PHASE})
            fixture.SetText(nId, QStringLiteral("x"));
    };
    const auto verifyRewritten = [&fixture] {
        QCOMPARE(fixture.Text(IDC_EDIT_L), QStringLiteral("1.0"));
        QCOMPARE(fixture.Text(IDC_EDIT_Z), QStringLiteral("1.0"));
        QCOMPARE(fixture.Text(IDC_EDIT_PHASE), QStringLiteral("0.0"));
    };

    // The release of a key that moved nothing: the readouts are written again, the engine updated.
    scribble();
    // A key release with no press moved nothing.
    QTest::keyRelease(pSlider, Qt::Key_Right);
    verifyRewritten();

    // The end of a drag that moved nothing.
    scribble();
    const QPoint ptThumb = fixture.ThumbCentre(IDC_SLIDER_L);
    // Press and release at the thumb's centre with no move in between.
    QTest::mousePress(pSlider, Qt::LeftButton, {}, ptThumb);
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, ptThumb);
    verifyRewritten();

    // A step that cannot move the thumb any further.
    fixture.MoveSliderTo(IDC_SLIDER_L, 200);
    scribble();
    pSlider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(fixture.Text(IDC_EDIT_L), QStringLiteral("10.0"));
    QCOMPARE(fixture.Text(IDC_EDIT_Z), QStringLiteral("9.1"));
}

void TestCircuitDlg::swapsTheLegendWithTheSource()
{
    DialogFixture fixture;
    const auto swatchColour = [&fixture](int nId) {
        // Reads the swatch's pixmap, not the screen.
        return qobject_cast<QLabel*>(fixture.dlg.GetDlgItem(nId))->pixmap().toImage().pixel(2, 2);
    };
    // The inside of a check box's box, as the screen shows it.
    const auto boxOnScreen = [&fixture](int nId) {
        // The style gives the indicator rectangle in the check box's coordinates. Translating by
        // the box's position puts it in the dialog's, and the 2-pixel inset leaves out the border.
        auto* pCheckBox = qobject_cast<QCheckBox*>(fixture.dlg.GetDlgItem(nId));
        QStyleOptionButton option;
        option.initFrom(pCheckBox);
        const QRect rcBox = pCheckBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pCheckBox);
        return fixture.Screen().copy(rcBox.translated(pCheckBox->pos()).adjusted(2, 2, -2, -2));
    };
    const QImage vinBox = boxOnScreen(IDC_SHOW_VIN);
    const QImage iinBox = boxOnScreen(IDC_SHOW_IIN);

    QCOMPARE(swatchColour(IDC_SWATCH_VIN), kWhite);
    QCOMPARE(swatchColour(IDC_SWATCH_IIN), kRed);
    // The second round clicks a button already checked; the legend must not swap back.
    for (int nRound = 0; nRound < 2; ++nRound) {
        fixture.Click(IDC_CONSTANT_I);
        QVERIFY(!fixture.Plot().IsConstantV());
        QCOMPARE(swatchColour(IDC_SWATCH_VIN), kRed);
        QCOMPARE(swatchColour(IDC_SWATCH_IIN), kWhite);
        // On screen as well: the swatch's colour around the box, the box itself unchanged on top.
        const QPoint ptVin = fixture.dlg.GetDlgItem(IDC_SWATCH_VIN)->pos() + QPoint(2, 2);
        const QPoint ptIin = fixture.dlg.GetDlgItem(IDC_SWATCH_IIN)->pos() + QPoint(2, 2);
        // QTRY waits until the screen shows the change; once it does, the other pixels are read
        // from the same state.
        QTRY_COMPARE(fixture.Screen().pixel(ptVin), kRed);
        QCOMPARE(fixture.Screen().pixel(ptIin), kWhite);
        QCOMPARE(boxOnScreen(IDC_SHOW_VIN), vinBox);
        QCOMPARE(boxOnScreen(IDC_SHOW_IIN), iinBox);
    }
    // The other three swatches never change.
    QCOMPARE(swatchColour(IDC_SWATCH_VR), qRgb(0, 255, 0));

    for (int nRound = 0; nRound < 2; ++nRound) {
        fixture.Click(IDC_CONSTANT_V);
        QVERIFY(fixture.Plot().IsConstantV());
        QCOMPARE(swatchColour(IDC_SWATCH_VIN), kWhite);
        QCOMPARE(swatchColour(IDC_SWATCH_IIN), kRed);
    }
}

void TestCircuitDlg::passesCheckBoxStatesToThePlot_data()
{
    QTest::addColumn<int>("boxId");
    QTest::addColumn<int>("flag"); // index into the engine's five show flags
    QTest::newRow("V (in)") << IDC_SHOW_VIN << 0;
    QTest::newRow("I (in)") << IDC_SHOW_IIN << 1;
    QTest::newRow("V(R)") << IDC_SHOW_VR << 2;
    QTest::newRow("V(L)") << IDC_SHOW_VL << 3;
    QTest::newRow("V(C)") << IDC_SHOW_VC << 4;
}

void TestCircuitDlg::passesCheckBoxStatesToThePlot()
{
    QFETCH(int, boxId);
    QFETCH(int, flag);
    DialogFixture fixture;
    const auto flags = [&fixture] {
        const CWaveformPlot& plot = fixture.Plot();
        // Reads the five show flags in trace order.
        std::array<bool, 5> abShown{};
        for (std::size_t t = 0; t < abShown.size(); ++t)
            abShown[t] = plot.IsShown(static_cast<waveform::Trace>(t));
        return abShown;
    };
    std::array<bool, 5> expected = {true, true, true, true, true};

    // Clicking unchecks the box; only its flag turns false, and the screen follows. A second click
    // brings both back.
    fixture.Click(boxId);
    expected[static_cast<std::size_t>(flag)] = false;
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(boxId), unsigned{BST_UNCHECKED});
    QCOMPARE(flags(), expected);
    fixture.VerifyPlotOnScreen();

    fixture.Click(boxId);
    expected[static_cast<std::size_t>(flag)] = true;
    QCOMPARE(flags(), expected);
    fixture.VerifyPlotOnScreen();
}

void TestCircuitDlg::passesTheScaleToThePlot()
{
    DialogFixture fixture;
    // Copies the engine's composite as an image, so the two scales can be compared.
    const auto composite = [&fixture] { return plot_copy::ImageOf(fixture.Plot()); };
    const QImage x1 = composite();
    fixture.Click(IDC_SCALE_X10);
    QCOMPARE(fixture.Plot().FullScale(), 15.0);
    QCOMPARE(fixture.dlg.IsDlgButtonChecked(IDC_SCALE_X1), unsigned{BST_UNCHECKED});
    QVERIFY(composite() != x1);
    fixture.VerifyPlotOnScreen();
    fixture.Click(IDC_SCALE_X1);
    QCOMPARE(fixture.Plot().FullScale(), 1.5);
    // Going back to x1 gives the very same image as before.
    QCOMPARE(composite(), x1);
    fixture.VerifyPlotOnScreen();
}

void TestCircuitDlg::opensAModalAboutBoxFromTheButtonAndTheMenu()
{
    DialogFixture fixture;
    // Waits until the dialog is active before a modal box or a menu opens over it.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.dlg));
    struct Seen {
        CAboutDlg* pAbout;
        int nAboutBoxes;
        bool bModal;
        Qt::WindowModality eModality;
        QWidget* pParent;
        QString szTitle;
    };
    std::vector<Seen> vecSeen;
    // Notes what is open, then presses OK.
    const auto noteAndClose = [&vecSeen](CAboutDlg* pAbout) {
        vecSeen.push_back({pAbout, CountAboutBoxes(), pAbout->isModal(), pAbout->windowModality(), pAbout->parentWidget(),
                           pAbout->windowTitle()});
        QTest::mouseClick(pAbout->findChild<QPushButton*>(), Qt::LeftButton);
    };

    // The handler is set before the click. Click returns only after the box has closed, as the
    // size check right after it shows.
    WhenOpen<CAboutDlg>(noteAndClose);
    fixture.Click(IDC_ABOUT);
    QCOMPARE(vecSeen.size(), std::size_t{1});

    // From the window menu: its About entry, by its access key.
    WhenOpen<QMenu>([&noteAndClose](QMenu* pMenu) {
        QTest::keyClick(pMenu, Qt::Key_A);
        WhenOpen<CAboutDlg>(noteAndClose);
    });
    // The point is taken in the dialog's coordinates and mapped to global for the event.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(60, 300), fixture.dlg.mapToGlobal(QPoint(60, 300)));
    QApplication::sendEvent(&fixture.dlg, &event);
    QCOMPARE(vecSeen.size(), std::size_t{2});

    for (const Seen& seen : vecSeen) {
        // Only one About box is open at a time.
        QCOMPARE(seen.nAboutBoxes, 1);
        QVERIFY(seen.bModal);
        QCOMPARE(seen.eModality, Qt::ApplicationModal);
        QCOMPARE(seen.pParent, &fixture.dlg);
        QCOMPARE(seen.szTitle, QStringLiteral("About Sinora"));
    }
    // Each showing is a box of its own, gone when it closes.
    QCOMPARE(CountAboutBoxes(), 0);
    QVERIFY(fixture.dlg.isVisible());
}

void TestCircuitDlg::showsTheCompositeOnScreenBeforeEachHandlerReturns()
{
    DialogFixture fixture;
    fixture.VerifyPlotOnScreen();
    // No event is handled between an action and the reading of the screen.
    fixture.MoveSliderTo(IDC_SLIDER_R, 20);
    fixture.VerifyPlotOnScreen();
    fixture.MoveSliderTo(IDC_SLIDER_L, 150);
    fixture.VerifyPlotOnScreen();
    fixture.Slider(IDC_SLIDER_C)->triggerAction(QAbstractSlider::SliderToMinimum);
    fixture.VerifyPlotOnScreen();
    fixture.Click(IDC_CONSTANT_I);
    fixture.VerifyPlotOnScreen();
    fixture.Click(IDC_SHOW_VR);
    fixture.VerifyPlotOnScreen();
    fixture.Click(IDC_SCALE_X10);
    fixture.VerifyPlotOnScreen();
}

void TestCircuitDlg::drawsTheSchematicByAndAndTheLogoWithItsKeyColourClear()
{
    DialogFixture fixture;
    const QImage screen = fixture.Screen();
    const QRgb crFace = fixture.dlg.palette().color(QPalette::Window).rgb();

    // Every schematic pixel is checked at its place from (12, 78): black lines stay black, and
    // every other pixel shows the window's face colour.
    const QImage schematic = ExportedBitmap(IDB_SCHEMATIC).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(schematic.size(), QSize(83, 130));
    const QPoint ptSchematic(12, 78);
    int nLines = 0;
    for (int y = 0; y < schematic.height(); ++y) {
        for (int x = 0; x < schematic.width(); ++x) {
            const bool bLine = schematic.pixel(x, y) == qRgb(0, 0, 0);
            nLines += bLine ? 1 : 0;
            QCOMPARE(screen.pixel(ptSchematic + QPoint(x, y)), bLine ? qRgb(0, 0, 0) : crFace);
        }
    }
    // More than 100 line pixels, so a blank bitmap cannot pass.
    QVERIFY(nLines > 100);

    const QImage logo = ExportedBitmap(IDB_LOGO).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(logo.size(), QSize(79, 32));
    const QPoint ptLogo(23, 340);
    int nKeys = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            // Pixels in the key colour show the face colour; all others show as in the bitmap. The
            // logo has exactly 12 of them.
            const bool bKey = logo.pixel(x, y) == qRgb(0, 255, 255);
            nKeys += bKey ? 1 : 0;
            QCOMPARE(screen.pixel(ptLogo + QPoint(x, y)), bKey ? crFace : logo.pixel(x, y));
        }
    }
    QCOMPARE(nKeys, 12);

    // Painting again over what is there changes nothing.
    fixture.dlg.repaint();
    // The second grab must equal the first, pixel for pixel.
    QCOMPARE(fixture.Screen(), screen);
}

void TestCircuitDlg::inksTheSchematicAnewWhenThePaletteChanges()
{
    DialogFixture fixture;
    const QImage schematic = ExportedBitmap(IDB_SCHEMATIC).convertToFormat(QImage::Format_RGB32);
    // The top wire's first pixel, and a pixel of the ground.
    const QPoint ptLine(12 + 11, 78 + 1);
    const QPoint ptGround(12, 78);
    // In the bitmap, the line pixel is black and the ground pixel white.
    QCOMPARE(schematic.pixel(ptLine - QPoint(12, 78)), qRgb(0, 0, 0));
    QCOMPARE(schematic.pixel(ptGround - QPoint(12, 78)), qRgb(255, 255, 255));

    QPalette palette = fixture.dlg.palette();
    palette.setColor(QPalette::WindowText, QColor(200, 30, 40));
    palette.setColor(QPalette::Window, QColor(20, 40, 60));
    // After the palette changes, the black lines are drawn in WindowText and the white ground in
    // Window.
    fixture.dlg.setPalette(palette);
    fixture.dlg.repaint();
    const QImage screen = fixture.Screen();
    QCOMPARE(screen.pixel(ptLine), qRgb(200, 30, 40));
    QCOMPARE(screen.pixel(ptGround), qRgb(20, 40, 60));
}

void TestCircuitDlg::paintsNothingBeforeItIsCreated()
{
    // Without Create, HasWindow is false. Showing and repainting must not change that.
    CCircuitDlg dlg;
    QVERIFY(!dlg.HasWindow());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.repaint();
    QVERIFY(!dlg.HasWindow());
}

void TestCircuitDlg::endsInEveryWay_data()
{
    // The way codes are the cases of the switch in endsInEveryWay.
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("Close button") << 0 << IDCANCEL;
    QTest::newRow("Escape") << 1 << IDCANCEL;
    QTest::newRow("Enter") << 2 << IDOK;
    QTest::newRow("window menu Close") << 3 << IDCANCEL;
    QTest::newRow("close box") << 4 << IDCANCEL;
}

void TestCircuitDlg::endsInEveryWay()
{
    QFETCH(int, way);
    QFETCH(int, result);
    CCircuitDlg dlg;
    // Runs once the dialog opens modally; it must be this very dialog.
    WhenOpen<CCircuitDlg>([&dlg, way](CCircuitDlg* pModal) {
        QCOMPARE(pModal, &dlg);
        switch (way) {
        case 0:
            QTest::mouseClick(dlg.GetDlgItem(IDCANCEL), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Escape);
            break;
        case 2:
            QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
            break;
        case 3: {
            WhenOpen<QMenu>([](QMenu* pMenu) { QTest::keyClick(pMenu, Qt::Key_C); });
            // A keyboard context menu sent to the focused control opens the window menu, where C
            // is pressed.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), dlg.mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(dlg.focusWidget(), &event);
            break;
        }
        default:
            // close() stands for the close box.
            dlg.close();
            break;
        }
    });
    // DoModal returns the ending's result: Enter gives IDOK, and every other way IDCANCEL.
    QCOMPARE(dlg.DoModal(), result);
    QVERIFY(!dlg.isVisible());
    // The data exchange that OK runs binds nothing anew: the plot is still the one made at start.
    QCOMPARE(dlg.Plot().Width(), 371);
}

void TestCircuitDlg::endsTheApplication()
{
    // InitInstance runs the main dialog modally and returns FALSE once Escape has closed it.
    WhenOpen<CCircuitDlg>([](CCircuitDlg* pModal) { QTest::keyClick(pModal->focusWidget(), Qt::Key_Escape); });
    QCOMPARE(theApp.InitInstance(), FALSE);
}

QTEST_MAIN(TestCircuitDlg)
#include "tst_circuit_dlg.moc"

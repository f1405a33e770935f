// What a screen reader hears of the main dialog, read through Qt's accessibility interfaces as an
// assistive tool reads them.

#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/announcer.h"
#include "ui/circuit_dlg.h"
#include "ui/frame_static.h"
#include "ui/plot_view.h"
#include "ui/readout_format.h"
#include "engine/slider_scale.h"
#include "ui/tick_slider.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Adds lookups by control id to the shown dialog: the accessible interface, its spoken name and
// value, and its value interface. Each call asks Qt for the interface again rather than keeping
// one.
struct DialogFixture : ShownDialog {
    [[nodiscard]] QAccessibleInterface* Accessible(int nId) const
    {
        QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(Item(nId));
        // The check sits in a lambda because QVERIFY returns from the function it is in on
        // failure, which needs a void function. A failure is still recorded against the running
        // test.
        [&] { QVERIFY(pInterface != nullptr); }();
        return pInterface;
    }
    // Name and Value are the texts a screen reader speaks for the control.
    [[nodiscard]] QString Name(int nId) const { return Accessible(nId)->text(QAccessible::Name); }
    [[nodiscard]] QString Value(int nId) const { return Accessible(nId)->text(QAccessible::Value); }
    [[nodiscard]] QAccessibleValueInterface* ValueOf(int nId) const { return Accessible(nId)->valueInterface(); }
};

// What a screen reader hears of an announcer: its accessible name each time it is shown, which is
// when a reader speaks a notification.
class CHeardAnnouncements final : public QObject {
public:
    // Watches the announcer from construction on. Anything shown before this is not heard.
    explicit CHeardAnnouncements(QWidget* pAnnouncer) { pAnnouncer->installEventFilter(this); }

    // Names in the order the shows came, repeats kept, so a test can count how often a listener
    // was told.
    std::vector<QString> m_vecHeard;

protected:
    // Records the accessible name at every Show event. It returns false so the announcer still
    // handles each event itself.
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show)
            m_vecHeard.push_back(QAccessible::queryAccessibleInterface(pObject)->text(QAccessible::Name));
        return false;
    }
};

} // namespace

// Each slot ending in _data fills rows for the slot of the same name, and QTest runs that slot
// once per row.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void namesEachControlForWhatItIs_data();
    void namesEachControlForWhatItIs();
    void namesEveryControlThatTakesInput();
    void leavesNoUnnamedObjectInTheTree();
    void reportsTheReadoutsReadOnlyNotEditable();
    void readsEachSliderAsItsReadout_data();
    void readsEachSliderAsItsReadout();
    void setsASliderAsAUserMovesIt_data();
    void setsASliderAsAUserMovesIt();
    void readsTheReadoutsAsShown();
    void namesTheSwatchesAfterTheLegendShown();
    void tellsTheResultsInWords();
    void tellsTheResultsWhenAToolStartsListening();
    void tellsTheResultsOfStepsInOneTurnOnce();
    void labelsEachOptionButtonByItsGroup();
    void actsOnAnAssistiveToolsButtonActionAsOnAClick_data();
    void actsOnAnAssistiveToolsButtonActionAsOnAClick();
};

void TestAccessibility::namesEachControlForWhatItIs_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    // The name serves both as the row's tag and as the expected accessible name, so each name must
    // differ within this table. The role goes in as an int because the column is typed int.
    const auto row = [](int nId, QAccessible::Role eRole, const char* szName) {
        QTest::newRow(szName) << nId << int(eRole) << QString::fromUtf8(szName);
    };
    row(IDC_SLIDER_R, QAccessible::Slider, "R (Ohms)");
    row(IDC_SLIDER_L, QAccessible::Slider, "L (uH)");
    row(IDC_SLIDER_C, QAccessible::Slider, "C (uF)");
    // Readouts and sliders share names; a data row's name must be unique, so the readouts' rows
    // are named by their ids.
    QTest::newRow("R readout") << IDC_EDIT_R << int(QAccessible::EditableText) << "R (Ohms)";
    QTest::newRow("L readout") << IDC_EDIT_L << int(QAccessible::EditableText) << "L (uH)";
    QTest::newRow("C readout") << IDC_EDIT_C << int(QAccessible::EditableText) << "C (uF)";
    row(IDC_EDIT_Z, QAccessible::EditableText, "Z (Ohms)");
    row(IDC_EDIT_PHASE, QAccessible::EditableText, "Phase (Degrees)");
    row(IDC_SHOW_VIN, QAccessible::CheckBox, "V (in)");
    row(IDC_SHOW_IIN, QAccessible::CheckBox, "I (in)");
    row(IDC_SHOW_VR, QAccessible::CheckBox, "V(R)");
    row(IDC_SHOW_VL, QAccessible::CheckBox, "V(L)");
    row(IDC_SHOW_VC, QAccessible::CheckBox, "V(C)");
    // The swatch names carry the legend colours of the start, which is in constant V mode.
    row(IDC_SWATCH_VIN, QAccessible::Graphic, "V (in) colour: white");
    row(IDC_SWATCH_IIN, QAccessible::Graphic, "I (in) colour: red");
    row(IDC_SWATCH_VR, QAccessible::Graphic, "V(R) colour: green");
    row(IDC_SWATCH_VL, QAccessible::Graphic, "V(L) colour: yellow");
    row(IDC_SWATCH_VC, QAccessible::Graphic, "V(C) colour: cyan");
    row(IDC_CONSTANT_V, QAccessible::RadioButton, "Constant V");
    row(IDC_CONSTANT_I, QAccessible::RadioButton, "Constant I");
    // Named by their text; the group box "Scale" labels them.
    row(IDC_SCALE_X1, QAccessible::RadioButton, "x1");
    row(IDC_SCALE_X10, QAccessible::RadioButton, "x10");
    row(IDC_ABOUT, QAccessible::Button, "About Sinora...");
    row(IDCANCEL, QAccessible::Button, "Close");
}

void TestAccessibility::namesEachControlForWhatItIs()
{
    QFETCH(int, id);
    QFETCH(int, role);
    QFETCH(QString, name);
    // A new dialog for every row, so each row reads the start state.
    DialogFixture fixture;
    QAccessibleInterface* pInterface = fixture.Accessible(id);
    // The role is compared as an int, matching the data column.
    QCOMPARE(int(pInterface->role()), role);
    QCOMPARE(pInterface->text(QAccessible::Name), name);
}

void TestAccessibility::namesEveryControlThatTakesInput()
{
    DialogFixture fixture;
    int nControls = 0;
    // Counts only direct children that are not windows and do not have NoFocus. The class name in
    // the failure message tells which control lacks a name.
    for (QWidget* pChild : fixture.dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (pChild->isWindow() || pChild->focusPolicy() == Qt::NoFocus)
            continue;
        ++nControls;
        const QString szName = QAccessible::queryAccessibleInterface(pChild)->text(QAccessible::Name);
        // Trimming first makes a name of spaces count as empty.
        QVERIFY2(!szName.trimmed().isEmpty(), pChild->metaObject()->className());
    }
    // Three sliders, five boxes, five readouts, four radio buttons, two push buttons.
    QCOMPARE(nControls, 19);
}

// Every object a screen reader can reach under each dialog has a name: the frames, drawing only,
// are not in the tree at all, and each child the tree lists is the widget it stands for, found
// again at its index.
void TestAccessibility::leavesNoUnnamedObjectInTheTree()
{
    DialogFixture fixture;
    // The About box is created and shown so its accessible tree exists when it is walked. The wait
    // makes sure it is on screen first.
    CAboutDlg about;
    about.Create();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    for (QDialog* pDialog : {static_cast<QDialog*>(&fixture.dlg), static_cast<QDialog*>(&about)}) {
        QAccessibleInterface* pDialogInterface = QAccessible::queryAccessibleInterface(pDialog);
        QCOMPARE(pDialogInterface->role(), QAccessible::Dialog);
        // A depth-first walk with an explicit stack. Every child is pushed after its checks, so
        // each level below is checked in turn.
        std::vector<QAccessibleInterface*> vPending{pDialogInterface};
        int nObjects = 0;
        while (!vPending.empty()) {
            QAccessibleInterface* pNode = vPending.back();
            vPending.pop_back();
            for (int i = 0; i < pNode->childCount(); ++i) {
                QAccessibleInterface* pChild = pNode->child(i);
                QVERIFY(pChild != nullptr);
                ++nObjects;
                // The class name, the role number and the dialog's title identify the failing
                // object in the message.
                const QString szWhat = QStringLiteral("%1 (%2) in %3")
                                           .arg(QString::fromUtf8(pChild->object()->metaObject()->className()))
                                           .arg(pChild->role())
                                           .arg(pDialog->windowTitle());
                QVERIFY2(!pChild->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(szWhat));
                QVERIFY2(qobject_cast<CFrameStatic*>(pChild->object()) == nullptr, qPrintable(szWhat));
                // The child's index and its parent must lead back to the same place, so a reader
                // moving between siblings does not lose its place.
                QCOMPARE(pNode->indexOfChild(pChild), i);
                QCOMPARE(pChild->parent(), pNode);
                vPending.push_back(pChild);
            }
        }
        // An empty tree would pass every check in the loop without testing anything.
        QVERIFY(nObjects > 0);
    }
    // The plot's frame is not in the tree, but the plot inside it is, where the frame lies.
    QAccessibleInterface* pDialogInterface = QAccessible::queryAccessibleInterface(&fixture.dlg);
    // The geometry is in the dialog's coordinates, but childAt takes screen coordinates, so the
    // frame's centre is mapped to global first.
    const QRect rcFrame = fixture.Item(IDC_PLOT_FRAME)->geometry();
    QAccessibleInterface* pAt = pDialogInterface->childAt(fixture.dlg.mapToGlobal(rcFrame.center()).x(),
                                                           fixture.dlg.mapToGlobal(rcFrame.center()).y());
    QVERIFY(pAt != nullptr);
    // The cast gives both sides the same pointer type for QCOMPARE.
    QCOMPARE(pAt->object(), static_cast<QObject*>(fixture.dlg.findChild<CPlotView*>()));
}

// A readout can be read, selected and copied, not edited: a screen reader hears it read-only.
void TestAccessibility::reportsTheReadoutsReadOnlyNotEditable()
{
    DialogFixture fixture;
    // Moving L first changes the L, Z and phase readouts, so not every readout shows the start's
    // "1.0".
    fixture.Slider(IDC_SLIDER_L)->MoveThumbTo(150);
    for (const int nId : {IDC_EDIT_R, IDC_EDIT_L, IDC_EDIT_C, IDC_EDIT_Z, IDC_EDIT_PHASE}) {
        QAccessibleInterface* pReadout = fixture.Accessible(nId);
        const QString szShown = fixture.Text(nId);
        QVERIFY(pReadout->state().readOnly);
        QVERIFY(!pReadout->state().editable);
        // With no editable text interface, a tool has no way to write into the readout.
        QVERIFY(pReadout->editableTextInterface() == nullptr);
        QCOMPARE(pReadout->text(QAccessible::Value), szShown);
        QAccessibleTextInterface* pText = pReadout->textInterface();
        QVERIFY(pText != nullptr);
        QCOMPARE(pText->characterCount(), szShown.size());
        QCOMPARE(pText->text(0, pText->characterCount()), szShown);
        // Selection 0 becomes characters 1 and 2. For "1.0" that is ".0", the same as mid(1, 2).
        // Every readout shows at least three characters, so the range always exists.
        pText->setSelection(0, 1, 3);
        QCOMPARE(qobject_cast<QLineEdit*>(fixture.Item(nId))->selectedText(), szShown.mid(1, 2));
        int nStart = -1;
        int nEnd = -1;
        pText->selection(0, &nStart, &nEnd);
        QCOMPARE(std::make_pair(nStart, nEnd), std::make_pair(1, 3));
        // Selecting leaves the readout's text as it was.
        QCOMPARE(fixture.Text(nId), szShown);
    }
}

void TestAccessibility::readsEachSliderAsItsReadout_data()
{
    QTest::addColumn<int>("sliderId");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::newRow("R at the start") << IDC_SLIDER_R << 100 << "1.0";
    QTest::newRow("R at the bottom") << IDC_SLIDER_R << 0 << "0.1";
    QTest::newRow("L where 0.2 begins") << IDC_SLIDER_L << 18 << "0.2";
    QTest::newRow("L at the tick of 2") << IDC_SLIDER_L << 130 << "2.0";
    QTest::newRow("C at the tick of 5") << IDC_SLIDER_C << 169 << "4.9";
    QTest::newRow("C at the top") << IDC_SLIDER_C << 200 << "10.0";
}

void TestAccessibility::readsEachSliderAsItsReadout()
{
    QFETCH(int, sliderId);
    QFETCH(int, position);
    QFETCH(QString, shown);
    DialogFixture fixture;
    CTickSlider* pSlider = fixture.Slider(sliderId);
    // Puts the slider one step short of the position and then steps onto it, as a user would.
    // Position 0 is reached from above, since nothing lies below it. Example: for 130, SetPos(129)
    // is followed by one add step.
    pSlider->SetPos(position == 0 ? 1 : position - 1);
    pSlider->triggerAction(position == 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(pSlider->GetPos(), position);
    // Relies on the readout ids following the slider ids in the same order. The C slider's offset
    // of 2 then picks the third readout.
    QCOMPARE(fixture.Text(IDC_EDIT_R + (sliderId - IDC_SLIDER_R)), shown);

    // The text and the number are those of the readout, not the position.
    QCOMPARE(fixture.Value(sliderId), shown);
    QAccessibleValueInterface* pValue = fixture.ValueOf(sliderId);
    QVERIFY(pValue != nullptr);
    QCOMPARE(pValue->currentValue().toDouble(), shown.toDouble());
    // The range is given in readout units, 0.1 to 10.0, not as the positions 0 to 200.
    QCOMPARE(pValue->minimumValue().toDouble(), 0.1);
    QCOMPARE(pValue->maximumValue().toDouble(), 10.0);
    // The readouts change in tenths at the least, which tells a listener how to round.
    QVERIFY(qFuzzyCompare(pValue->minimumStepSize().toDouble(), 0.1));
}

void TestAccessibility::setsASliderAsAUserMovesIt_data()
{
    // A QVariant, so a tool's text can be handed over as well as a number.
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<int>("position");
    // The first position that shows the number.
    QTest::newRow("2.0") << QVariant(2.0) << 130;
    QTest::newRow("0.1") << QVariant(0.1) << 0;
    QTest::newRow("10.0") << QVariant(10.0) << 200;
    // Between two numbers shown, the nearer: 6.9 (184) rather than 7.1 (185).
    QTest::newRow("6.95") << QVariant(6.95) << 184;
    QTest::newRow("a text") << QVariant(QStringLiteral("4.0")) << 160;
    // Beyond the ends, the end.
    QTest::newRow("100") << QVariant(100.0) << 200;
    QTest::newRow("-3") << QVariant(-3.0) << 0;
}

void TestAccessibility::setsASliderAsAUserMovesIt()
{
    QFETCH(QVariant, wanted);
    QFETCH(int, position);
    DialogFixture fixture;
    std::vector<ScrollCode> vecSeen;
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_L);
    // Records every Scrolled code the slider emits. The slider is the connection's context, so the
    // connection ends with it.
    QObject::connect(pSlider, &CTickSlider::Scrolled, pSlider, [&vecSeen](ScrollCode eCode) { vecSeen.push_back(eCode); });

    // Sets the value through the accessible value interface, as an assistive tool does.
    fixture.ValueOf(IDC_SLIDER_L)->setCurrentValue(wanted);
    QCOMPARE(pSlider->GetPos(), position);
    // The slider's own position and QAbstractSlider's value must agree.
    QCOMPARE(pSlider->value(), position);
    // As a dragged thumb let go there: the dialog hears of it, so readout and engine follow.
    QCOMPARE(vecSeen, (std::vector<ScrollCode>{ScrollCode::ThumbPosition, ScrollCode::EndTrack}));
    // The expected readout goes through the same mapping and formatting as the dialog's. The
    // engine is compared exactly with the unrounded value.
    const double dValue = slider_scale::ValueOf(position);
    QCOMPARE(fixture.Text(IDC_EDIT_L), FormatReadout(dValue));
    QCOMPARE(fixture.dlg.Plot().L(), dValue);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), FormatReadout(fixture.dlg.Plot().Z()));
    QCOMPARE(fixture.Value(IDC_SLIDER_L), FormatReadout(dValue));

    // Something that is no number changes nothing.
    vecSeen.clear();
    // A text that does not read as a number. The position and the emitted codes must both stay as
    // they were.
    fixture.ValueOf(IDC_SLIDER_L)->setCurrentValue(QStringLiteral("loud"));
    QCOMPARE(pSlider->GetPos(), position);
    QVERIFY(vecSeen.empty());
}

void TestAccessibility::readsTheReadoutsAsShown()
{
    DialogFixture fixture;
    // With R and C at their minimum and L at 1.0, Z reads 9.0.
    fixture.Slider(IDC_SLIDER_R)->triggerAction(QAbstractSlider::SliderToMinimum);
    fixture.Slider(IDC_SLIDER_C)->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(fixture.Text(IDC_EDIT_Z), QStringLiteral("9.0"));
    // Walks every id from the R readout to the phase readout, which assumes those ids form one
    // unbroken run.
    for (int nId = IDC_EDIT_R; nId <= IDC_EDIT_PHASE; ++nId) {
        QCOMPARE(fixture.Value(nId), fixture.Text(nId));
        QVERIFY(fixture.Accessible(nId)->state().readOnly);
    }
    QCOMPARE(fixture.Value(IDC_EDIT_PHASE), QStringLiteral("-89.4"));
}

void TestAccessibility::namesTheSwatchesAfterTheLegendShown()
{
    DialogFixture fixture;
    // Reads the swatch names in id order, from V (in) to V(C).
    const auto names = [&fixture] {
        QStringList listNames;
        for (int nId = IDC_SWATCH_VIN; nId <= IDC_SWATCH_VC; ++nId)
            listNames << fixture.Name(nId);
        return listNames;
    };
    const QStringList listConstantV = {"V (in) colour: white", "I (in) colour: red", "V(R) colour: green",
                                       "V(L) colour: yellow", "V(C) colour: cyan"};
    QCOMPARE(names(), listConstantV);
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_I), Qt::LeftButton);
    QCOMPARE(names(), (QStringList{"V (in) colour: red", "I (in) colour: white", "V(R) colour: green",
                                   "V(L) colour: yellow", "V(C) colour: cyan"}));
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_V), Qt::LeftButton);
    QCOMPARE(names(), listConstantV);
}

void TestAccessibility::tellsTheResultsInWords()
{
    DialogFixture fixture;
    // Turns accessibility on so the descriptions are kept up to date. It is turned off at the end
    // so later tests start with no listener.
    QAccessible::setActive(true);
    const auto description = [&fixture](int nId) { return fixture.Accessible(nId)->text(QAccessible::Description); };
    QAccessibleInterface* pPlot = QAccessible::queryAccessibleInterface(fixture.dlg.findChild<CPlotView*>());
    QVERIFY(pPlot != nullptr);
    QCOMPARE(pPlot->role(), QAccessible::Chart);
    QCOMPARE(pPlot->text(QAccessible::Name), QStringLiteral("Waveform plot"));
    // A slider's description joins its own value and unit with the circuit's Z and phase.
    QCOMPARE(description(IDC_SLIDER_R), QStringLiteral("1.0 ohms; Z 1.0 ohms, phase 0.0 degrees"));

    // Every slider tells the new Z and phase, each with its own value and unit.
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_C);
    // A right arrow on the focused slider moves it one step, as a user's key would.
    pSlider->setFocus();
    QTest::keyClick(pSlider, Qt::Key_Right);
    QCOMPARE(description(IDC_SLIDER_C), QStringLiteral("1.0 microfarads; Z 1.0 ohms, phase 1.3 degrees"));
    QCOMPARE(description(IDC_SLIDER_R), QStringLiteral("1.0 ohms; Z 1.0 ohms, phase 1.3 degrees"));
    QCOMPARE(description(IDC_SLIDER_L), QStringLiteral("1.0 microhenries; Z 1.0 ohms, phase 1.3 degrees"));
    // The plot's description names the source mode and the scale. It then gives, for each shown
    // trace, the peak and where the trace stands against the source.
    QCOMPARE(pPlot->text(QAccessible::Description),
             QStringLiteral("Constant V source, scale x1. V (in): peak 1.0 volts, the source. "
                            "I (in): peak 1.0 amperes, lags the source by 1.3 degrees. "
                            "V(R): peak 1.0 volts, lags the source by 1.3 degrees. "
                            "V(L): peak 1.0 volts, leads the source by 88.7 degrees. "
                            "V(C): peak 1.0 volts, lags the source by 91.3 degrees."));

    // All five show boxes start checked, so clicking each hides every trace.
    for (int nId = IDC_SHOW_VIN; nId <= IDC_SHOW_VC; ++nId)
        QTest::mouseClick(fixture.Item(nId), Qt::LeftButton);
    QCOMPARE(pPlot->text(QAccessible::Description), QStringLiteral("Constant V source, scale x1. No waveform shown."));
    QAccessible::setActive(false);
}

void TestAccessibility::tellsTheResultsWhenAToolStartsListening()
{
    // Changes made while no tool listens leave the words alone; a tool that starts to listen then
    // hears the results as they are, not as they were.
    QAccessible::setActive(false);
    // The dialog is made while nothing listens, so nothing is kept up to date from the start.
    DialogFixture fixture;
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_L);
    pSlider->setFocus();
    // End moves L to its top, 10.0.
    QTest::keyClick(pSlider, Qt::Key_End);
    QTest::mouseClick(fixture.Item(IDC_CONSTANT_I), Qt::LeftButton);
    QAccessible::setActive(true);
    QCOMPARE(fixture.Accessible(IDC_SLIDER_L)->text(QAccessible::Description),
             QStringLiteral("10.0 microhenries; Z 9.1 ohms, phase 83.7 degrees"));
    QAccessibleInterface* pPlot = QAccessible::queryAccessibleInterface(fixture.dlg.findChild<CPlotView*>());
    QVERIFY(pPlot != nullptr);
    // The full description is the failure message, so a mismatch shows what was heard.
    QVERIFY2(pPlot->text(QAccessible::Description).startsWith(QStringLiteral("Constant I source, scale x1. V (in): peak 9.1 volts")),
             qPrintable(pPlot->text(QAccessible::Description)));
    QAccessible::setActive(false);
}

void TestAccessibility::tellsTheResultsOfStepsInOneTurnOnce()
{
    // A held key repeats faster than the loop turns: both steps arrive at once, and a listener
    // hears the results after the last, once.
    DialogFixture fixture;
    QAccessible::setActive(true);
    CTickSlider* pSlider = fixture.Slider(IDC_SLIDER_C);
    pSlider->setFocus();
    // Lets pending events be handled before the filter is installed, so nothing from the setup is
    // heard.
    QApplication::processEvents();
    CHeardAnnouncements heard(fixture.dlg.findChild<CAnnouncer*>());
    for (int i = 0; i < 2; ++i) {
        // Both presses are queued before the loop runs and are marked as auto-repeat, like a held
        // key. They are then handled in the same turn.
        QCoreApplication::postEvent(pSlider,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true));
    }
    // The announcement waits for the turn after the keys'; one more turn lets any other come.
    QTRY_VERIFY(!heard.m_vecHeard.empty());
    QApplication::processEvents();
    QAccessible::setActive(false);
    // Two steps from the start position of 100 give 102.
    QCOMPARE(pSlider->GetPos(), 102);
    // One announcement only, with Z and phase after the second step; the slider's own value is not
    // in it.
    QCOMPARE(heard.m_vecHeard, std::vector<QString>{QStringLiteral("Z 1.0 ohms, phase 2.6 degrees")});
}

void TestAccessibility::labelsEachOptionButtonByItsGroup()
{
    // A screen reader names the group as the focus enters it from the label of its buttons.
    DialogFixture fixture;
    // Each radio button paired with the name its group should give.
    for (const auto& [nId, szGroup] : std::array<std::pair<int, const char*>, 4>{
             {{IDC_CONSTANT_V, "Input"}, {IDC_CONSTANT_I, "Input"}, {IDC_SCALE_X1, "Scale"}, {IDC_SCALE_X10, "Scale"}}}) {
        const auto listLabels = fixture.Accessible(nId)->relations(QAccessible::Label);
        // Exactly one label relation per button, so a reader names a single group.
        QCOMPARE(listLabels.size(), 1);
        QCOMPARE(listLabels.front().first->text(QAccessible::Name), QString::fromUtf8(szGroup));
        QVERIFY(fixture.Accessible(nId)->state().checkable);
        // The checked state a tool reads must match the dialog's own record for every button.
        QCOMPARE(bool(fixture.Accessible(nId)->state().checked), fixture.dlg.IsDlgButtonChecked(nId) == BST_CHECKED);
    }
}

void TestAccessibility::actsOnAnAssistiveToolsButtonActionAsOnAClick_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("description");
    const QString szAllConstantV = QStringLiteral(
        "V (in): peak 1.0 volts, the source. I (in): peak 1.0 amperes, in phase with the source. "
        "V(R): peak 1.0 volts, in phase with the source. V(L): peak 1.0 volts, leads the source by 90.0 degrees. "
        "V(C): peak 1.0 volts, lags the source by 90.0 degrees.");
    // Cuts one trace's sentence out of the full description. It starts at "Name:" and ends after
    // the next ". ", or at the end of the text if no ". " follows. For V(C), the last sentence,
    // the cut runs to the end, and trimmed() drops the space left before it.
    const auto without = [&szAllConstantV](const char* szTrace) {
        QString szDescription = szAllConstantV;
        const qsizetype nStart = szDescription.indexOf(QLatin1String(szTrace) + QLatin1Char(':'));
        const qsizetype nEnd = szDescription.indexOf(QLatin1String(". "), nStart);
        szDescription.remove(nStart, (nEnd < 0 ? szDescription.size() : nEnd + 2) - nStart);
        return QStringLiteral("Constant V source, scale x1. ") + szDescription.trimmed();
    };
    QTest::newRow("V (in)") << IDC_SHOW_VIN << without("V (in)");
    QTest::newRow("I (in)") << IDC_SHOW_IIN << without("I (in)");
    QTest::newRow("V(R)") << IDC_SHOW_VR << without("V(R)");
    QTest::newRow("V(L)") << IDC_SHOW_VL << without("V(L)");
    QTest::newRow("V(C)") << IDC_SHOW_VC << without("V(C)");
    QTest::newRow("Constant I") << IDC_CONSTANT_I
                                << QStringLiteral(
                                       "Constant I source, scale x1. V (in): peak 1.0 volts, in phase with the source. "
                                       "I (in): peak 1.0 amperes, the source. V(R): peak 1.0 volts, in phase with the source. "
                                       "V(L): peak 1.0 volts, leads the source by 90.0 degrees. "
                                       "V(C): peak 1.0 volts, lags the source by 90.0 degrees.");
    // x10 changes only the scale in the heading; the traces' words stay those of x1.
    QTest::newRow("x10") << IDC_SCALE_X10 << QStringLiteral("Constant V source, scale x10. ") + szAllConstantV;
}

void TestAccessibility::actsOnAnAssistiveToolsButtonActionAsOnAClick()
{
    // Switch access and voice control change a button through its action, which toggles it
    // without a click: the dialog must follow all the same, as a click would have it.
    QFETCH(int, id);
    QFETCH(QString, description);
    // The reference dialog is clicked with the mouse, while the fixture's dialog is changed only
    // through the accessible action.
    ShownDialog clicked;
    DialogFixture fixture;
    QAccessible::setActive(true);
    QTest::mouseClick(clicked.Item(id), Qt::LeftButton);
    QAccessibleActionInterface* pActions = fixture.Accessible(id)->actionInterface();
    QVERIFY(pActions != nullptr);
    const QStringList listActions = pActions->actionNames();
    QVERIFY2(!listActions.isEmpty(), "the button offers no action");
    // Uses the first action offered, whatever name the platform gives it.
    pActions->doAction(listActions.front());
    // QTRY, because the toggle may reach the dialog only on a later turn of the event loop.
    QTRY_COMPARE(fixture.dlg.IsDlgButtonChecked(id), clicked.dlg.IsDlgButtonChecked(id));

    QAccessibleInterface* pPlot = QAccessible::queryAccessibleInterface(fixture.dlg.findChild<CPlotView*>());
    QCOMPARE(pPlot->text(QAccessible::Description), description);
    const CWaveformPlot& plot = fixture.dlg.Plot();
    const CWaveformPlot& plotClicked = clicked.dlg.Plot();
    QCOMPARE(plot.IsConstantV(), plotClicked.IsConstantV());
    QCOMPARE(plot.FullScale(), plotClicked.FullScale());
    QCOMPARE(ShownTraces(plot), ShownTraces(plotClicked));
    // The pixels on screen, the plot's and the legend's, are those of the clicked dialog.
    for (const int nShown : {IDC_PLOT_FRAME, IDC_SWATCH_VIN, IDC_SWATCH_IIN}) {
        const QRect rcShown = fixture.Item(nShown)->geometry();
        QVERIFY2(fixture.dlg.grab(rcShown).toImage() == clicked.dlg.grab(rcShown).toImage(), qPrintable(QString::number(nShown)));
    }
    QAccessible::setActive(false);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

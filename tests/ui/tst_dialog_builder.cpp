/*
 * Tests how CTemplateDialog turns a resource dialog template into Qt widgets. They cover the font
 * and its base units, each control's widget type and pixel rectangle, tab order, radio grouping,
 * button state by id, the window menu, and how keys and the Close button end a modal run. Each
 * test builds a CBareDialog, which creates its widgets from the template in its constructor, and
 * finds controls by id through GetDlgItem. Several checks rely on the dialog's direct children
 * coming back in the template's control order. Tests that run the dialog modally or open its menu
 * queue their input on a zero-delay timer, so the input runs inside the event loop that the call
 * starts.
 */
#include "res/dialog_units.h"
#include "res/resource.h"
#include "ui/dialog_font.h"
#include "ui/frame_static.h"
#include "ui/template_dialog.h"
#include "ui/tick_slider.h"
#include "window_test_support.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using namespace res::style;

// The toolkit layer on the main dialog's template, with no dialog behind it.
class CBareDialog : public CTemplateDialog {
public:
    // Defaults to the main template; the About tests pass their own template, and the same
    // subclass serves both.
    explicit CBareDialog(const res::DialogTemplate& dialog = res::MainDialogTemplate()) : CTemplateDialog(dialog, nullptr)
    {
        // Builds every child widget here, so a test can query controls as soon as construction
        // returns, without showing the window.
        Create();
    }
    // Each system command id in the order it arrived, for tests that check which command a menu
    // choice sent.
    std::vector<unsigned> vecSysCommands;

protected:
    void OnSysCommand(unsigned nId) override
    {
        // Records the id before forwarding, so the base class still acts on it; for SC_CLOSE, that
        // means closing the dialog.
        vecSysCommands.push_back(nId);
        CTemplateDialog::OnSysCommand(nId);
    }
};

// Keeps only the style bits selected by kTypeMask, which hold the control's type, so the other
// style flags cannot change the comparisons below.
[[nodiscard]] std::uint32_t TypeOf(const res::ControlTemplate& control)
{
    return control.nStyle & kTypeMask;
}

[[nodiscard]] bool IsTextLabel(const res::ControlTemplate& control)
{
    // Only left-aligned static text counts as a label; other static types, such as pictures and
    // frames, must match their rectangle exactly.
    return control.eClass == res::ControlClass::Static && TypeOf(control) == SS_LEFT;
}

[[nodiscard]] QRect ToQRect(const res::PixelRect& rc)
{
    // PixelRect's cx and cy are a width and a height, which matches QRect's (x, y, width, height)
    // constructor.
    return {rc.x, rc.y, rc.cx, rc.cy};
}

} // namespace

class TestDialogBuilder : public QObject {
    Q_OBJECT
private slots:
    void measuresTheStandInFaceAt6By13();
    void fallsBackFromAMissingFace();
    void sizesTheFontByWholePixels();
    void placesEveryControlAtItsTemplateRectangle();
    void sizesTheMainWindowAndThePlotFrame();
    void makesTheRightWidgetForEachControl();
    void keepsTheAnchorsHidden();
    void fitsEachCheckBoxInsideItsSwatch();
    void tabsThroughTheTabStopsInTemplateOrder();
    void boundsRadioGroupsByGroupStyle();
    void setsButtonStatesById();
    void offersCloseOnTheWindowMenu();
    void endsOnEnterEscapeAndTheCloseButton_data();
    void endsOnEnterEscapeAndTheCloseButton();
    void givesTheWindowACaptionAndACloseBoxOnly();
};

void TestDialogBuilder::measuresTheStandInFaceAt6By13()
{
    res::DialogTemplate dialog = res::MainDialogTemplate();
    dialog.szFaceName = dialog_font::kStandInFace;
    // 96 is the dots per inch used to turn the template's point size into pixels.
    const QFont font = dialog_font::Make(dialog, 96);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(font.pixelSize(), 11);
    // Base units are the font's character cell in pixels; they scale the template's dialog units
    // into pixels.
    const res::BaseUnits base = dialog_font::BaseUnitsOf(font);
    QCOMPARE(base.nX, 6);
    QCOMPARE(base.nY, 13);
}

void TestDialogBuilder::fallsBackFromAMissingFace()
{
    const res::DialogTemplate& main = res::MainDialogTemplate();
    // A missing face is the only case this test can check, so it skips where the template's own
    // family exists.
    if (QFontDatabase::hasFamily(QString::fromUtf8(main.szFaceName.data(), static_cast<qsizetype>(main.szFaceName.size()))))
        QSKIP("the template's own face is installed");
    CBareDialog dlg;
    // The dialog built from the unchanged template lands on the same family and 6-by-13 base units
    // as the first test.
    QCOMPARE(QFontInfo(dlg.font()).family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(dlg.BaseUnits().nX, 6);
    QCOMPARE(dlg.BaseUnits().nY, 13);

    res::DialogTemplate nowhere = main;
    // Any family the font database lacks must produce the same fallback, not just the template's
    // face.
    nowhere.szFaceName = "No Such Face Anywhere";
    QCOMPARE(QFontInfo(dialog_font::Make(nowhere, 96)).family(), QStringLiteral("DejaVu Sans Condensed"));
}

void TestDialogBuilder::sizesTheFontByWholePixels()
{
    // Points to pixels as the templates' platform does: rounded, halves away from zero.
    const res::DialogTemplate& main = res::MainDialogTemplate();
    // The fractions fit an 8-point face: 8 * 96 / 72 = 10.67, which rounds to 11, whereas
    // truncation would give 10.
    QCOMPARE(dialog_font::Make(main, 96).pixelSize(), 11);  // 10.67
    QCOMPARE(dialog_font::Make(main, 120).pixelSize(), 13); // 13.33
    QCOMPARE(dialog_font::Make(main, 144).pixelSize(), 16); // 16
    // Exact results such as 8 * 63 / 72 = 7 must stay unchanged, with no extra pixel added.
    QCOMPARE(dialog_font::Make(main, 63).pixelSize(), 7);   // 7.0
    QCOMPARE(dialog_font::Make(main, 81).pixelSize(), 9);   // 9.0
    QCOMPARE(dialog_font::Make(main, 72).pixelSize(), 8);
    QCOMPARE(dialog_font::Make(main, 117).pixelSize(), 13); // 13.0
    QCOMPARE(dialog_font::Make(main, 99).pixelSize(), 11);  // 11.0
    QCOMPARE(dialog_font::Make(main, 108).pixelSize(), 12); // 12.0
    // These two values bracket a rounding edge: 8 * 103 / 72 = 11.44 rounds down to 11, and 8 *
    // 104 / 72 = 11.56 rounds up to 12.
    QCOMPARE(dialog_font::Make(main, 103).pixelSize(), 11); // 11.44
    QCOMPARE(dialog_font::Make(main, 104).pixelSize(), 12); // 11.56
}

void TestDialogBuilder::placesEveryControlAtItsTemplateRectangle()
{
    CBareDialog dlg;
    const res::DialogTemplate& main = res::MainDialogTemplate();
    // Only direct children are taken, so the inner widgets of composite controls do not shift the
    // index.
    const QList<QWidget*> listChildren = dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int nIndex = 0;
    for (const res::ControlTemplate& control : main.controls) {
        const QRect rcExpected = ToQRect(res::ToPixels(control, dlg.BaseUnits()));
        // Children come in creation order, the template's order.
        QWidget* pWidget = listChildren.at(nIndex++);
        // Several controls share IDC_STATIC, so lookup by id can only be checked for controls with
        // an id of their own.
        if (control.nId != IDC_STATIC)
            QCOMPARE(dlg.GetDlgItem(control.nId), pWidget);
        if (IsTextLabel(control)) {
            // A one-line label may grow to the right to fit its text, never shrink or move.
            QCOMPARE(pWidget->pos(), rcExpected.topLeft());
            QCOMPARE(pWidget->height(), rcExpected.height());
            QVERIFY(pWidget->width() >= rcExpected.width());
            const auto* pLabel = qobject_cast<QLabel*>(pWidget);
            // Checks the reason the label grew: the rendered text must fit its final width.
            QVERIFY(pLabel->fontMetrics().horizontalAdvance(pLabel->text()) <= pLabel->width());
        } else {
            QCOMPARE(pWidget->geometry(), rcExpected);
        }
    }
    // An id that no template control has must give a null pointer, not some other widget.
    QCOMPARE(dlg.GetDlgItem(4242), nullptr);
}

void TestDialogBuilder::sizesTheMainWindowAndThePlotFrame()
{
    CBareDialog dlg;
    QCOMPARE(dlg.size(), QSize(629, 380));
    // Equal minimum and maximum sizes pin the window, so the user cannot resize it.
    QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
    QCOMPARE(dlg.GetDlgItem(IDC_PLOT_FRAME)->geometry(), QRect(110, 68, 377, 226));
    // For these two hidden anchors, only the position is checked, so their size is free.
    QCOMPARE(dlg.GetDlgItem(IDC_SCHEMATIC_POS)->pos(), QPoint(12, 78));
    QCOMPARE(dlg.GetDlgItem(IDC_LOGO_POS)->pos(), QPoint(23, 340));
    // The loop relies on the swatch ids being consecutive, from IDC_SWATCH_VIN to IDC_SWATCH_VC.
    for (int nId = IDC_SWATCH_VIN; nId <= IDC_SWATCH_VC; ++nId)
        QCOMPARE(dlg.GetDlgItem(nId)->size(), QSize(26, 26));

    CBareDialog about(res::AboutDialogTemplate());
    QCOMPARE(about.size(), QSize(381, 94));
}

void TestDialogBuilder::makesTheRightWidgetForEachControl()
{
    CBareDialog dlg;
    for (int nId : {IDC_SLIDER_R, IDC_SLIDER_L, IDC_SLIDER_C}) {
        auto* pSlider = qobject_cast<CTickSlider*>(dlg.GetDlgItem(nId));
        QVERIFY(pSlider != nullptr);
        // The sliders start with no tick marks; the template sets none.
        QVERIFY(pSlider->Tics().empty());
    }
    for (int nId = IDC_EDIT_R; nId <= IDC_EDIT_PHASE; ++nId) {
        auto* pEdit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(nId));
        QVERIFY(pEdit != nullptr);
        QVERIFY(pEdit->isReadOnly());
        QVERIFY(pEdit->hasFrame());
        // Only the horizontal bits are compared, so the vertical alignment may be anything.
        QCOMPARE(pEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    for (int nId = IDC_SHOW_VIN; nId <= IDC_SHOW_VC; ++nId)
        QVERIFY(qobject_cast<QCheckBox*>(dlg.GetDlgItem(nId)) != nullptr);
    for (int nId : {IDC_CONSTANT_V, IDC_CONSTANT_I, IDC_SCALE_X1, IDC_SCALE_X10})
        QVERIFY(qobject_cast<QRadioButton*>(dlg.GetDlgItem(nId)) != nullptr);
    QCOMPARE(qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_ABOUT))->text(), QStringLiteral("About Sinora..."));
    QCOMPARE(qobject_cast<QPushButton*>(dlg.GetDlgItem(IDCANCEL))->text(), QStringLiteral("Close"));
    QVERIFY(qobject_cast<CFrameStatic*>(dlg.GetDlgItem(IDC_PLOT_FRAME)) != nullptr);
    // Searches all descendants, not only direct children, and expects exactly two group boxes.
    QCOMPARE(dlg.findChildren<QGroupBox*>().size(), 2);

    // Picture statics show the template's pictures: the swatches their colour inside a black
    // border.
    const std::vector<std::pair<int, QRgb>> swatches = {{IDC_SWATCH_VIN, qRgb(255, 255, 255)},
                                                        {IDC_SWATCH_IIN, qRgb(255, 0, 0)},
                                                        {IDC_SWATCH_VR, qRgb(0, 255, 0)},
                                                        {IDC_SWATCH_VL, qRgb(255, 255, 0)},
                                                        {IDC_SWATCH_VC, qRgb(0, 255, 255)}};
    for (const auto& [nId, crFill] : swatches) {
        const QImage image = qobject_cast<QLabel*>(dlg.GetDlgItem(nId))->pixmap().toImage();
        // Pixel (0,0) lies on the black border. Pixels (1,1) and (24,24) are the first and last
        // interior pixels of a 26-pixel swatch, so the border is one pixel thick.
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 1), crFill);
        QCOMPARE(image.pixel(24, 24), crFill);
    }
    CBareDialog about(res::AboutDialogTemplate());
    // The About template's first control is its icon label, because the children come back in
    // template order.
    const auto* pIcon = qobject_cast<QLabel*>(about.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front());
    QCOMPARE(pIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(pIcon->geometry(), QRect(17, 13, 32, 32));
}

void TestDialogBuilder::keepsTheAnchorsHidden()
{
    CBareDialog dlg;
    dlg.show();
    // Visibility is checked only after the window is exposed, since before show() every child
    // reports isVisible() as false.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (int nId : {IDC_SCHEMATIC_POS, IDC_LOGO_POS}) {
        QWidget* pAnchor = dlg.GetDlgItem(nId);
        QVERIFY(pAnchor->isHidden());
        QVERIFY(!pAnchor->isVisible());
        // With no focus, an anchor is never reached by Tab, even though it is a child widget.
        QCOMPARE(pAnchor->focusPolicy(), Qt::NoFocus);
    }
    // Every other control of the template is shown.
    int nVisible = 0;
    for (QWidget* pChild : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        nVisible += pChild->isVisible() ? 1 : 0;
    // Counts direct children that are visible. The two hidden anchors are excluded, so this is the
    // template's control count minus two.
    QCOMPARE(nVisible, 53);
}

void TestDialogBuilder::fitsEachCheckBoxInsideItsSwatch()
{
    CBareDialog dlg;
    // Pairs each check box with its swatch by the same offset, so both id ranges must be
    // consecutive and in the same order.
    for (int nOffset = 0; nOffset < 5; ++nOffset) {
        auto* pCheckBox = qobject_cast<QCheckBox*>(dlg.GetDlgItem(IDC_SHOW_VIN + nOffset));
        const QRect rcSwatch = dlg.GetDlgItem(IDC_SWATCH_VIN + nOffset)->geometry();
        QCOMPARE(pCheckBox->size(), QSize(12, 13));
        QVERIFY(rcSwatch.contains(pCheckBox->geometry()));
        // The box the style draws lies whole inside the control.
        QStyleOptionButton option;
        option.initFrom(pCheckBox);
        // Asks the current style where it would draw the indicator; a style with a larger
        // indicator would fail this test.
        const QRect rcBox = pCheckBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pCheckBox);
        QVERIFY2(pCheckBox->rect().contains(rcBox), qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(rcBox.x()).arg(rcBox.y()).arg(rcBox.width()).arg(rcBox.height())));
        QVERIFY(rcBox.width() >= 10);
    }
}

void TestDialogBuilder::tabsThroughTheTabStopsInTemplateOrder()
{
    CBareDialog dlg;
    dlg.show();
    // Focus is only given to an active window, so the test waits for activation before reading
    // focusWidget().
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Only IDC_CONSTANT_V of the radio buttons is listed; the other radio buttons are not in the
    // Tab cycle.
    const std::vector<int> vecTabStops = {IDC_SLIDER_R, IDC_SLIDER_L, IDC_SLIDER_C, IDC_SHOW_VIN, IDC_SHOW_IIN,
                                          IDC_SHOW_VR,  IDC_SHOW_VL,  IDC_SHOW_VC,  IDC_EDIT_R,   IDC_EDIT_L,
                                          IDC_EDIT_C,   IDC_EDIT_Z,   IDC_EDIT_PHASE, IDC_CONSTANT_V, IDC_ABOUT,
                                          IDCANCEL};
    // The first tab stop has the focus at the start, and Tab runs through them all and round.
    QCOMPARE(QApplication::focusWidget(), dlg.GetDlgItem(vecTabStops.front()));
    // TabRoundMismatch comes from the test support header; the test expects it to report an empty
    // string.
    QCOMPARE(TabRoundMismatch(dlg, vecTabStops), QString());
    for (int nId : {IDC_CONSTANT_I, IDC_SCALE_X1, IDC_SCALE_X10})
        QCOMPARE(dlg.GetDlgItem(nId)->focusPolicy(), Qt::ClickFocus);
}

void TestDialogBuilder::boundsRadioGroupsByGroupStyle()
{
    CBareDialog dlg;
    auto* pV = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_CONSTANT_V));
    auto* pI = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_CONSTANT_I));
    auto* pX1 = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_SCALE_X1));
    auto* pX10 = qobject_cast<QRadioButton*>(dlg.GetDlgItem(IDC_SCALE_X10));
    QTest::mouseClick(pV, Qt::LeftButton);
    QTest::mouseClick(pX10, Qt::LeftButton);
    // Both stay checked, which shows the two pairs are separate exclusive groups split at the
    // group style.
    QVERIFY(pV->isChecked() && pX10->isChecked());
    QTest::mouseClick(pI, Qt::LeftButton);
    QVERIFY(pI->isChecked() && !pV->isChecked() && pX10->isChecked() && !pX1->isChecked());
    QTest::mouseClick(pX1, Qt::LeftButton);
    QVERIFY(pI->isChecked() && pX1->isChecked() && !pX10->isChecked());
    // A click on the selected button keeps it selected.
    QTest::mouseClick(pX1, Qt::LeftButton);
    // Exclusive grouping stops a second click from unchecking a selected radio button.
    QVERIFY(pX1->isChecked() && !pX10->isChecked());
}

void TestDialogBuilder::setsButtonStatesById()
{
    CBareDialog dlg;
    dlg.CheckDlgButton(IDC_SHOW_VR, BST_CHECKED);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_SHOW_VR), unsigned{BST_CHECKED});
    dlg.CheckDlgButton(IDC_SHOW_VR, BST_UNCHECKED);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_SHOW_VR), unsigned{BST_UNCHECKED});

    // Setting one radio button leaves the others of its group as they are, and a selected radio
    // button can be cleared.
    dlg.CheckDlgButton(IDC_CONSTANT_V, BST_CHECKED);
    // Clearing IDC_CONSTANT_I must not touch its group partner, which stays checked.
    dlg.CheckDlgButton(IDC_CONSTANT_I, BST_UNCHECKED);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_CONSTANT_V), unsigned{BST_CHECKED});
    // Clearing a radio button leaves both buttons in the pair unchecked, a state a click alone
    // could never reach.
    dlg.CheckDlgButton(IDC_CONSTANT_V, BST_UNCHECKED);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_CONSTANT_V), unsigned{BST_UNCHECKED});
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_CONSTANT_I), unsigned{BST_UNCHECKED});
    // A click afterwards still selects exactly one of the pair.
    QTest::mouseClick(dlg.GetDlgItem(IDC_CONSTANT_I), Qt::LeftButton);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_CONSTANT_I), unsigned{BST_CHECKED});
    QTest::mouseClick(dlg.GetDlgItem(IDC_CONSTANT_V), Qt::LeftButton);
    // Clicking V clears I, so exclusive grouping still works after the buttons were set directly.
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_CONSTANT_I), unsigned{BST_UNCHECKED});

    // Ids that name no check box or radio button.
    dlg.CheckDlgButton(IDC_ABOUT, BST_CHECKED);
    dlg.CheckDlgButton(4242, BST_CHECKED);
    QCOMPARE(dlg.IsDlgButtonChecked(IDC_ABOUT), unsigned{BST_UNCHECKED});
    QCOMPARE(dlg.IsDlgButtonChecked(4242), unsigned{BST_UNCHECKED});
}

void TestDialogBuilder::offersCloseOnTheWindowMenu()
{
    CBareDialog dlg;
    QMenu* pMenu = dlg.GetSystemMenu();
    QVERIFY(pMenu != nullptr);
    QCOMPARE(pMenu->actions().size(), 1);
    // The action's data holds the system command id it sends, here SC_CLOSE.
    QCOMPARE(pMenu->actions().front()->data().toUInt(), SC_CLOSE);

    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Right button on the dialog face: the menu opens; its Close closes the dialog.
    QTimer::singleShot(0, pMenu, [pMenu] {
        QTRY_VERIFY(pMenu->isVisible());
        QTest::keyClick(pMenu, Qt::Key_C);
    });
    // The point lies on the dialog face, so the dialog itself, not a child control, gets the
    // event.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(60, 300), dlg.mapToGlobal(QPoint(60, 300)));
    QApplication::sendEvent(&dlg, &event);
    QCOMPARE(dlg.vecSysCommands, std::vector<unsigned>{SC_CLOSE});
    QVERIFY(!dlg.isVisible());
    // Closing from the window menu gives the same result as Escape, IDCANCEL.
    QCOMPARE(dlg.result(), IDCANCEL);
}

void TestDialogBuilder::endsOnEnterEscapeAndTheCloseButton_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // IDOK and IDCANCEL are the values DoModal returns. The control that has focus decides whether
    // Enter means OK or presses the focused button.
    QTest::newRow("escape") << IDC_SLIDER_R << int(Qt::Key_Escape) << IDCANCEL;
    QTest::newRow("enter on a slider") << IDC_SLIDER_R << int(Qt::Key_Return) << IDOK;
    QTest::newRow("keypad enter on an edit") << IDC_EDIT_Z << int(Qt::Key_Enter) << IDOK;
    QTest::newRow("enter on a check box") << IDC_SHOW_VR << int(Qt::Key_Return) << IDOK;
    // A focused push button takes Enter and Space itself, so here both keys end the dialog through
    // Close, not through the default OK.
    QTest::newRow("enter on the close button") << IDCANCEL << int(Qt::Key_Return) << IDCANCEL;
    QTest::newRow("space on the close button") << IDCANCEL << int(Qt::Key_Space) << IDCANCEL;
}

void TestDialogBuilder::endsOnEnterEscapeAndTheCloseButton()
{
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(int, result);
    CBareDialog dlg;
    // Queued before DoModal, so the callback runs inside the modal loop. dlg is captured by
    // reference, which is fine because DoModal does not return until the dialog ends.
    QTimer::singleShot(0, &dlg, [&dlg, focusId, key] {
        QWidget* pFocus = dlg.GetDlgItem(focusId);
        pFocus->setFocus();
        QTest::keyClick(pFocus, static_cast<Qt::Key>(key));
    });
    // DoModal blocks until a key ends the dialog and returns the code chosen for that key.
    QCOMPARE(dlg.DoModal(), result);
    // Ending the modal run also hides the window.
    QVERIFY(!dlg.isVisible());
}

void TestDialogBuilder::givesTheWindowACaptionAndACloseBoxOnly()
{
    CBareDialog dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Sinora - Tervane"));
    const Qt::WindowFlags flags = dlg.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // In Qt, CustomizeWindowHint turns off the default title-bar buttons, so only the hints set
    // here appear: title and close.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    CBareDialog about(res::AboutDialogTemplate());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Sinora"));
    // The About box's OK is its default button: Enter anywhere presses it.
    QTimer::singleShot(0, &about, [&about] { QTest::keyClick(&about, Qt::Key_Return); });
    QCOMPARE(about.DoModal(), IDOK);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT test class is
// declared in this .cpp file.
QTEST_MAIN(TestDialogBuilder)
#include "tst_dialog_builder.moc"

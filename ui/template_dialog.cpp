#include "ui/template_dialog.h"

#include "model/window_menu.h"
#include "res/resource.h"
#include "ui/dialog_font.h"
#include "ui/focus_ring.h"
#include "ui/picture_static.h"
#include "ui/qt_text.h"
#include "ui/dialog_accessible.h"
#include "ui/radio_button_accessible.h"
#include "ui/read_only_edit_accessible.h"
#include "ui/tick_slider_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace res::style;

[[nodiscard]] Qt::WindowFlags WindowFlagsOf(const res::DialogTemplate& dialog)
{
    // A dialog with its own taskbar entry is an application window, any other a dialog window.
    Qt::WindowFlags flags = (dialog.nExStyle & WS_EX_APPWINDOW) != 0 ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if ((dialog.nStyle & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((dialog.nStyle & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

[[nodiscard]] bool IsEnterKey(const QKeyEvent& event)
{
    const bool bKey = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return bKey && modifiers == Qt::NoModifier;
}

// The menu key, or Shift+F10, which stands in for it on keyboards without one.
[[nodiscard]] bool IsContextMenuKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

enum class ArrowDirection {
    None,
    Forward,  // right and down
    Backward, // left and up
};

[[nodiscard]] ArrowDirection DirectionOf(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return ArrowDirection::None;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return ArrowDirection::Forward;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return ArrowDirection::Backward;
    default:
        return ArrowDirection::None;
    }
}

} // namespace

CTemplateDialog::CTemplateDialog(const res::DialogTemplate& dialog, QWidget* pParent)
    : QDialog(pParent), m_template(dialog)
{
    setWindowFlags(WindowFlagsOf(dialog));
    setWindowTitle(ToQString(dialog.szCaption));
    // Assistive tools see the dialogs, their sliders, radio buttons and read-only edits through
    // their own interfaces; the factories are installed with the first dialog and serve every
    // dialog after it.
    static const bool s_bFactoriesInstalled = [] {
        QAccessible::installFactory(&CTickSliderAccessible::Create);
        QAccessible::installFactory(&CRadioButtonAccessible::Create);
        QAccessible::installFactory(&CReadOnlyEditAccessible::Create);
        QAccessible::installFactory(&CDialogAccessible::Create);
        return true;
    }();
    Q_UNUSED(s_bFactoriesInstalled);
}

CTemplateDialog::~CTemplateDialog()
{
    disconnect(m_connFocus);
}

void CTemplateDialog::Create()
{
    if (m_bCreated)
        return;

    const int nDotsPerInch = static_cast<int>(std::lround(screen()->logicalDotsPerInchY()));
    setFont(dialog_font::Make(m_template, nDotsPerInch));
    m_baseUnits = dialog_font::BaseUnitsOf(font());
    const res::PixelRect rcClient = res::ClientRect(m_template, m_baseUnits);
    setFixedSize(rcClient.cx, rcClient.cy);

    m_vecControls = dialog_builder::BuildControls(*this, m_template, m_baseUnits);
    for (const dialog_builder::BuiltControl& control : m_vecControls) {
        const int nId = control.nId;
        if (auto* pSlider = qobject_cast<CTickSlider*>(control.pWidget)) {
            connect(pSlider, &CTickSlider::Scrolled, this,
                    [this, pSlider](ScrollCode eCode) { OnHScroll(eCode, pSlider->GetPos(), pSlider); });
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(control.pWidget)) {
            ConnectCommand(*pButton, nId);
        }
        // For the arrow keys of buttons, and to paint the focus ring over any control it crosses.
        control.pWidget->installEventFilter(this);
        // Checking a radio button gives it its group's tab stop, unchecking takes it away.
        if (auto* pRadio = qobject_cast<QRadioButton*>(control.pWidget)) {
            connect(pRadio, &QAbstractButton::toggled, pRadio,
                    [pRadio](bool bChecked) { pRadio->setFocusPolicy(bChecked ? Qt::StrongFocus : Qt::ClickFocus); });
        }
    }

    if ((m_template.nStyle & WS_SYSMENU) != 0) {
        m_pSysMenu = new QMenu(this);
        m_pSysMenu->addAction(ToQString(model::kCloseEntry))->setData(SC_CLOSE);
    }

    m_connFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* pOld, QWidget* pNow) {
        UpdateFocusRing(pOld);
        UpdateFocusRing(pNow);
    });

    m_bCreated = true;
    if (OnInitDialog() != FALSE) {
        const auto itFirst = std::find_if(m_vecControls.begin(), m_vecControls.end(),
                                          [](const dialog_builder::BuiltControl& control) {
                                              return (control.nStyle & WS_TABSTOP) != 0 && control.pWidget->isEnabled();
                                          });
        if (itFirst != m_vecControls.end())
            itFirst->pWidget->setFocus(Qt::TabFocusReason);
    }
}

void CTemplateDialog::ConnectCommand(QAbstractButton& button, int nId)
{
    if (!button.isCheckable()) {
        connect(&button, &QAbstractButton::clicked, this, [this, nId] { OnCommand(nId); });
        return;
    }
    // A button with a state reports each change of it, however it came: the mouse, the keyboard
    // or an assistive tool's action, which toggles the button without a click. A radio button
    // reports only being chosen, and once more when it is clicked while already chosen, which
    // changes no state but is a command all the same.
    const bool bRadio = qobject_cast<QRadioButton*>(&button) != nullptr;
    connect(&button, &QAbstractButton::toggled, this, [this, nId, bRadio](bool bChecked) {
        if (!m_bSettingCheck && (bChecked || !bRadio))
            OnCommand(nId);
    });
    if (bRadio) {
        const auto pChosenAtPress = std::make_shared<bool>(false);
        connect(&button, &QAbstractButton::pressed, this, [&button, pChosenAtPress] { *pChosenAtPress = button.isChecked(); });
        connect(&button, &QAbstractButton::clicked, this, [this, nId, pChosenAtPress] {
            if (*pChosenAtPress)
                OnCommand(nId);
        });
    }
}

int CTemplateDialog::DoModal()
{
    if (parentWidget() == nullptr) {
        QWidget* pOwner = QApplication::activeModalWidget();
        if (pOwner == nullptr)
            pOwner = QApplication::activeWindow();
        // A menu that has just closed can still be the active window; its window owns the dialog.
        while (pOwner != nullptr && pOwner->windowType() == Qt::Popup)
            pOwner = pOwner->parentWidget() != nullptr ? pOwner->parentWidget()->window() : nullptr;
        if (pOwner != nullptr && pOwner != this)
            setParent(pOwner, windowFlags());
    }
    Create();
    return exec();
}

void CTemplateDialog::EndDialog(int nResult)
{
    done(nResult);
}

QWidget* CTemplateDialog::GetDlgItem(int nId) const
{
    const auto it = std::find_if(m_vecControls.begin(), m_vecControls.end(),
                                 [nId](const dialog_builder::BuiltControl& control) { return control.nId == nId; });
    return it == m_vecControls.end() ? nullptr : it->pWidget;
}

void CTemplateDialog::CheckDlgButton(int nId, int nCheck)
{
    auto* pButton = qobject_cast<QAbstractButton*>(GetDlgItem(nId));
    if (pButton == nullptr || !pButton->isCheckable())
        return;
    // An exclusive group would uncheck the others, or refuse to uncheck its checked button.
    QButtonGroup* pGroup = pButton->group();
    const bool bExclusive = pGroup != nullptr && pGroup->exclusive();
    if (bExclusive)
        pGroup->setExclusive(false);
    // Setting a state is no command: the dialog is not told of it.
    const QScopedValueRollback<bool> settingCheck(m_bSettingCheck, true);
    pButton->setChecked(nCheck == BST_CHECKED);
    if (bExclusive)
        pGroup->setExclusive(true);
}

unsigned CTemplateDialog::IsDlgButtonChecked(int nId) const
{
    const auto* pButton = qobject_cast<const QAbstractButton*>(GetDlgItem(nId));
    return pButton != nullptr && pButton->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CTemplateDialog::accept()
{
    OnOK();
}

void CTemplateDialog::reject()
{
    OnCancel();
}

BOOL CTemplateDialog::OnInitDialog()
{
    DoDataExchange();
    return TRUE;
}

void CTemplateDialog::DoDataExchange()
{
}

void CTemplateDialog::OnOK()
{
    DoDataExchange();
    EndDialog(IDOK);
}

void CTemplateDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CTemplateDialog::OnCommand(int nId)
{
    if (nId == IDOK)
        OnOK();
    else if (nId == IDCANCEL)
        OnCancel();
}

void CTemplateDialog::OnHScroll(ScrollCode, int, CTickSlider*)
{
}

void CTemplateDialog::OnSysCommand(unsigned nId)
{
    if (nId == SC_CLOSE)
        close();
}

void CTemplateDialog::OnPaint()
{
}

void CTemplateDialog::paintEvent(QPaintEvent* pEvent)
{
    // Before Create there are no controls to paint around.
    if (!m_bCreated)
        return;
    m_rgnPaint = pEvent->region();
    OnPaint();
    m_rgnPaint = QRegion();

    if (const QWidget* pRinged = RingedControl()) {
        const QRect rcTarget = FocusRingTarget(pRinged);
        if (pEvent->region().intersects(focus_ring::Bounds(rcTarget))) {
            QPainter painter(this);
            focus_ring::Paint(painter, rcTarget, QPoint(0, 0), devicePixelRatio(), palette().color(QPalette::WindowText));
        }
    }
}

void CTemplateDialog::changeEvent(QEvent* pEvent)
{
    // The ring shows only while the window is active, as the focus does.
    if (pEvent->type() == QEvent::ActivationChange)
        UpdateFocusRing(focusWidget());
    QDialog::changeEvent(pEvent);
}

QRect CTemplateDialog::FocusRingTarget(const QWidget* pControl) const
{
    const auto isControl = [pControl](const dialog_builder::BuiltControl& control) { return control.pWidget == pControl; };
    if (pControl == nullptr || std::none_of(m_vecControls.begin(), m_vecControls.end(), isControl))
        return {};
    const QRect rcControl = pControl->geometry();
    for (const dialog_builder::BuiltControl& control : m_vecControls) {
        if (control.pWidget != pControl && qobject_cast<const CPictureStatic*>(control.pWidget) != nullptr &&
            control.pWidget->isVisible() && control.pWidget->geometry().contains(rcControl))
            return control.pWidget->geometry();
    }
    return rcControl;
}

QWidget* CTemplateDialog::RingedControl() const
{
    QWidget* pFocus = focusWidget();
    return pFocus != nullptr && isActiveWindow() && !FocusRingTarget(pFocus).isEmpty() ? pFocus : nullptr;
}

void CTemplateDialog::UpdateFocusRing(const QWidget* pControl)
{
    const QRect rcTarget = FocusRingTarget(pControl);
    if (!rcTarget.isEmpty())
        update(focus_ring::Bounds(rcTarget));
}

void CTemplateDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsContextMenuKey(*pEvent)) {
        // The focused control's context menu, as from the keyboard; a control without one passes
        // the request on to the dialog's window menu.
        QWidget* pTarget = focusWidget() != nullptr ? focusWidget() : this;
        const QPoint ptAt = pTarget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, ptAt, pTarget->mapToGlobal(ptAt), pEvent->modifiers());
        QApplication::sendEvent(pTarget, &event);
        return;
    }
    if (!IsEnterKey(*pEvent)) {
        QDialog::keyPressEvent(pEvent);
        return;
    }
    // Enter presses the focused push button, else the default button, else means OK.
    if (auto* pFocused = qobject_cast<QPushButton*>(focusWidget()); pFocused != nullptr && pFocused->isEnabled()) {
        pFocused->click();
        return;
    }
    const QList<QPushButton*> listButtons = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    const auto itDefault = std::find_if(listButtons.begin(), listButtons.end(),
                                        [](const QPushButton* pButton) { return pButton->isDefault() && pButton->isVisible(); });
    if (itDefault == listButtons.end())
        OnOK();
    else if ((*itDefault)->isEnabled())
        (*itDefault)->click();
}

bool CTemplateDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWatched); pEdit != nullptr && pEdit->isReadOnly() &&
                                                          FilterReadOnlyEdit(*pEdit, *pEvent))
        return true;
    if (pEvent->type() == QEvent::KeyPress && qobject_cast<QAbstractButton*>(pWatched) != nullptr) {
        const ArrowDirection eDirection = DirectionOf(*static_cast<QKeyEvent*>(pEvent));
        if (eDirection != ArrowDirection::None) {
            MoveFocusInGroup(static_cast<QWidget*>(pWatched), eDirection == ArrowDirection::Forward);
            return true;
        }
    }
    if (pEvent->type() == QEvent::Paint && pWatched->isWidgetType()) {
        // A control under the focus ring paints itself, then the ring over it: a label's text
        // reaching into the ring would otherwise break it.
        auto* pWidget = static_cast<QWidget*>(pWatched);
        const QWidget* pRinged = RingedControl();
        const QRect rcTarget = FocusRingTarget(pRinged);
        if (pRinged != nullptr && pWidget->parentWidget() == this &&
            focus_ring::Bounds(rcTarget).intersects(pWidget->geometry())) {
            static_cast<QObject*>(pWidget)->event(pEvent);
            QPainter painter(pWidget);
            focus_ring::Paint(painter, rcTarget, pWidget->pos(), devicePixelRatio(), palette().color(QPalette::WindowText));
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

bool CTemplateDialog::FilterReadOnlyEdit(QLineEdit& edit, QEvent& event)
{
    if (event.type() == QEvent::FocusIn) {
        // A read-only edit is read, not edited: reached by the keyboard, it keeps its text
        // unselected, as a screen reader would otherwise say the selection come and go.
        const Qt::FocusReason eReason = static_cast<QFocusEvent&>(event).reason();
        if (eReason != Qt::TabFocusReason && eReason != Qt::BacktabFocusReason && eReason != Qt::ShortcutFocusReason)
            return false;
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        static_cast<QObject&>(edit).event(&focusIn);
        return true;
    }
    // Ctrl+C copies the selected part of its text, or all of it when nothing is selected.
    if (event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).matches(QKeySequence::Copy) &&
        !edit.hasSelectedText()) {
        QGuiApplication::clipboard()->setText(edit.text());
        return true;
    }
    return false;
}

void CTemplateDialog::MoveFocusInGroup(const QWidget* pFrom, bool bForward)
{
    const auto itFrom = std::find_if(m_vecControls.begin(), m_vecControls.end(),
                                     [pFrom](const dialog_builder::BuiltControl& control) { return control.pWidget == pFrom; });
    if (itFrom == m_vecControls.end())
        return;
    // The group runs from the control with WS_GROUP at or before this one (or the first control)
    // up to the next control with WS_GROUP.
    const auto startsGroup = [](const dialog_builder::BuiltControl& control) { return (control.nStyle & WS_GROUP) != 0; };
    auto itFirst = itFrom;
    while (itFirst != m_vecControls.begin() && !startsGroup(*itFirst))
        --itFirst;
    const auto itEnd = std::find_if(itFrom + 1, m_vecControls.end(), startsGroup);

    // Option buttons move among the option buttons of their group alone, other buttons among the
    // others: a group that holds both (a push button after the options, or options after a push
    // button) is two groups to the arrow keys, each of which wraps round on its own.
    const bool bFromRadio = qobject_cast<const QRadioButton*>(pFrom) != nullptr;
    const auto nCount = itEnd - itFirst;
    const auto nFrom = itFrom - itFirst;
    for (std::ptrdiff_t nStep = 1; nStep < nCount; ++nStep) {
        QWidget* pTo = itFirst[(nFrom + (bForward ? nStep : nCount - nStep)) % nCount].pWidget;
        if (pTo->focusPolicy() == Qt::NoFocus || !pTo->isVisible() || !pTo->isEnabled() ||
            (qobject_cast<const QRadioButton*>(pTo) != nullptr) != bFromRadio)
            continue;
        pTo->setFocus(bForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (auto* pRadio = qobject_cast<QRadioButton*>(pTo); pRadio != nullptr && !pRadio->isChecked())
            pRadio->click();
        return;
    }
}

void CTemplateDialog::contextMenuEvent(QContextMenuEvent* pEvent)
{
    if (m_pSysMenu == nullptr) {
        pEvent->ignore();
        return;
    }
    // The chosen entry is handled once the menu has closed, outside the menu's own event loop.
    if (const QAction* pAction = m_pSysMenu->exec(pEvent->globalPos()))
        OnSysCommand(pAction->data().toUInt());
}

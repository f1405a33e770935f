/*
 * Wraps a read-only QLineEdit as accessible text. The widget part reports the read-only state and
 * the value, and the text interface, reached through interface_cast, answers reading, selection
 * and geometry queries straight from the edit. Only the selection and the cursor can be changed
 * through it, and there is at most one selection, numbered 0, as the edit itself holds.
 */
#include "ui/read_only_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

CReadOnlyEditAccessible::CReadOnlyEditAccessible(QLineEdit* pEdit) : QAccessibleWidget(pEdit, QAccessible::EditableText)
{
}

QAccessibleInterface* CReadOnlyEditAccessible::Create(const QString& szClassName, QObject* pObject)
{
    if (szClassName != QLatin1String(QLineEdit::staticMetaObject.className()))
        return nullptr;
    auto* pEdit = qobject_cast<QLineEdit*>(pObject);
    // Read-only is checked once, here; an edit made editable later keeps this interface.
    return pEdit != nullptr && pEdit->isReadOnly() ? new CReadOnlyEditAccessible(pEdit) : nullptr;
}

QLineEdit* CReadOnlyEditAccessible::Edit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString CReadOnlyEditAccessible::text(QAccessible::Text eText) const
{
    // The value is the edit's full text, so a screen reader can read it without walking the text
    // interface.
    if (eText == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(eText);
}

QAccessible::State CReadOnlyEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

void* CReadOnlyEditAccessible::interface_cast(QAccessible::InterfaceType eType)
{
    // Without this, clients would not find the text interface that this class inherits.
    if (eType == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(eType);
}

void CReadOnlyEditAccessible::selection(int nSelection, int* pStart, int* pEnd) const
{
    *pStart = 0;
    *pEnd = 0;
    // Start and end stay 0 for any selection index but 0, and when nothing is selected.
    if (nSelection != 0 || !Edit()->hasSelectedText())
        return;
    *pStart = Edit()->selectionStart();
    *pEnd = Edit()->selectionEnd();
}

int CReadOnlyEditAccessible::selectionCount() const
{
    return Edit()->hasSelectedText() ? 1 : 0;
}

void CReadOnlyEditAccessible::addSelection(int nStart, int nEnd)
{
    // Replaces the edit's one selection, since a line edit holds no second one.
    setSelection(0, nStart, nEnd);
}

void CReadOnlyEditAccessible::removeSelection(int nSelection)
{
    if (nSelection == 0)
        Edit()->deselect();
}

void CReadOnlyEditAccessible::setSelection(int nSelection, int nStart, int nEnd)
{
    // The edit takes a start and a length, so it selects nEnd - nStart characters from nStart.
    if (nSelection == 0)
        Edit()->setSelection(nStart, nEnd - nStart);
}

int CReadOnlyEditAccessible::cursorPosition() const
{
    return Edit()->cursorPosition();
}

void CReadOnlyEditAccessible::setCursorPosition(int nPosition)
{
    Edit()->setCursorPosition(nPosition);
}

QString CReadOnlyEditAccessible::text(int nStart, int nEnd) const
{
    if (nStart > nEnd)
        return {};
    // mid clips an end that lies past the text; a reversed range gives empty text.
    return Edit()->text().mid(nStart, nEnd - nStart);
}

int CReadOnlyEditAccessible::characterCount() const
{
    return static_cast<int>(Edit()->text().size());
}

QRect CReadOnlyEditAccessible::characterRect(int nOffset) const
{
    // Where the edit lays its one line: in its contents less the frame, aligned as it is set.
    const QLineEdit* pEdit = Edit();
    QStyleOptionFrame option;
    option.initFrom(pEdit);
    option.lineWidth = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pEdit) : 0;
    const QRect rcText = pEdit->style()->subElementRect(QStyle::SE_LineEditContents, &option, pEdit)
                             .marginsRemoved(pEdit->textMargins());
    const QString szText = pEdit->text();
    // An offset outside the text has no rectangle, so an empty one is returned.
    if (nOffset < 0 || nOffset >= szText.size())
        return {};
    const QFontMetrics metrics = pEdit->fontMetrics();
    const int nTextWidth = metrics.horizontalAdvance(szText);
    // Right-aligned text ends at the right edge of the contents; any other alignment is laid out
    // from the left.
    const int xText = (pEdit->alignment() & Qt::AlignRight) != 0 ? rcText.right() + 1 - nTextWidth : rcText.left();
    const int yText = rcText.top() + (rcText.height() - metrics.height()) / 2;
    // Example: for "0.7 V" at offset 2, the rectangle starts after the advance of "0.", is as wide
    // as "7" and is one line high.
    const QRect rcChar(xText + metrics.horizontalAdvance(szText.left(nOffset)), yText,
                       metrics.horizontalAdvance(szText.at(nOffset)), metrics.height());
    // The corner is mapped to global coordinates, since accessibility clients expect screen
    // positions.
    return QRect(pEdit->mapToGlobal(rcChar.topLeft()), rcChar.size());
}

int CReadOnlyEditAccessible::offsetAtPoint(const QPoint& pt) const
{
    const QPoint ptEdit = Edit()->mapFromGlobal(pt);
    // A point outside the edit gives -1.
    if (!Edit()->rect().contains(ptEdit))
        return -1;
    return Edit()->cursorPositionAt(ptEdit);
}

void CReadOnlyEditAccessible::scrollToSubstring(int nStart, int nEnd)
{
    // A readout's text fits it whole: nothing to scroll.
    Q_UNUSED(nStart);
    Q_UNUSED(nEnd);
}

QString CReadOnlyEditAccessible::attributes(int nOffset, int* pStart, int* pEnd) const
{
    // One run of plain text, without attributes of its own.
    Q_UNUSED(nOffset);
    *pStart = 0;
    *pEnd = characterCount();
    return {};
}

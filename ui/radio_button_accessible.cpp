/*
 * Gives QRadioButton an accessible interface installed through a factory. Create hands one out
 * only for objects whose class is exactly QRadioButton, and the interface reads the button's text,
 * check state and group box afresh each time it is asked. The group box is found by geometry among
 * the button's siblings, not among its ancestors.
 */
#include "ui/radio_button_accessible.h"

#include <QGroupBox>
#include <QRadioButton>

CRadioButtonAccessible::CRadioButtonAccessible(QRadioButton* pButton)
    : QAccessibleWidget(pButton, QAccessible::RadioButton)
{
}

QAccessibleInterface* CRadioButtonAccessible::Create(const QString& szClassName, QObject* pObject)
{
    // Compared by class name, so a subclass of QRadioButton gets null from this factory.
    if (szClassName != QLatin1String(QRadioButton::staticMetaObject.className()))
        return nullptr;
    auto* pButton = qobject_cast<QRadioButton*>(pObject);
    return pButton != nullptr ? new CRadioButtonAccessible(pButton) : nullptr;
}

QRadioButton* CRadioButtonAccessible::Button() const
{
    return static_cast<QRadioButton*>(widget());
}

QWidget* CRadioButtonAccessible::GroupBox() const
{
    const QWidget* pButton = Button();
    if (pButton->parentWidget() == nullptr)
        return nullptr;
    // Only direct children of the button's parent, its siblings, are searched; the first whose
    // rectangle wholly covers the button's wins, both rectangles being in the parent's
    // coordinates.
    const QList<QGroupBox*> listBoxes = pButton->parentWidget()->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QGroupBox* pBox : listBoxes) {
        if (pBox->geometry().contains(pButton->geometry()))
            return pBox;
    }
    return nullptr;
}

QString CRadioButtonAccessible::text(QAccessible::Text eText) const
{
    // An explicit accessible name wins; otherwise the visible text is used without its mnemonic
    // ampersands, so "&Open" is read "Open".
    if (eText == QAccessible::Name && Button()->accessibleName().isEmpty()) {
        QString szName = Button()->text();
        return szName.remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(eText);
}

QAccessible::State CRadioButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CRadioButtonAccessible::relations(QAccessible::Relation eMatch) const
{
    auto listRelations = QAccessibleWidget::relations(eMatch);
    // The group box joins Qt's own relations only when the caller asks for labels.
    if ((eMatch & QAccessible::Label) != 0) {
        if (QWidget* pBox = GroupBox())
            listRelations.append({QAccessible::queryAccessibleInterface(pBox), QAccessible::Label});
    }
    return listRelations;
}

QStringList CRadioButtonAccessible::actionNames() const
{
    // The toggle action is listed ahead of the widget's own actions.
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void CRadioButtonAccessible::doAction(const QString& szAction)
{
    // As a click: a radio button can only be chosen, never unchosen, and choosing the chosen one
    // again is a command all the same.
    if (szAction != toggleAction())
        QAccessibleWidget::doAction(szAction);
    else if (Button()->isEnabled())
        Button()->click();
}

QStringList CRadioButtonAccessible::keyBindingsForAction(const QString& szAction) const
{
    // The toggle action has no key binding of its own here.
    return szAction == toggleAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(szAction);
}

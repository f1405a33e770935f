#pragma once

#include <QAccessibleWidget>

class QRadioButton;

// What assistive tools see of a dialog's radio button: a radio button named by its text, checkable
// and checked as it is, whose toggle action chooses it as a click does (its other actions are those
// of any widget, focusing among them), and which is labelled by the
// group box that holds it ("Input", "Scale"), so that a screen reader names the group as the focus
// enters it. (The dialogs lay their controls side by side, not inside their group boxes, so Qt's
// own interface finds no group.)
class CRadioButtonAccessible : public QAccessibleWidget {
public:
    explicit CRadioButtonAccessible(QRadioButton* pButton);

    // The interface of a QRadioButton, for QAccessible::installFactory; null for any other class.
    [[nodiscard]] static QAccessibleInterface* Create(const QString& szClassName, QObject* pObject);

    [[nodiscard]] QString text(QAccessible::Text eText) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation eMatch = QAccessible::AllRelations) const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& szAction) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& szAction) const override;

private:
    [[nodiscard]] QRadioButton* Button() const;
    // The group box beside the button whose frame holds it, or null.
    [[nodiscard]] QWidget* GroupBox() const;
};

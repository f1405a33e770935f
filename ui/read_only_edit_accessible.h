#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive tools see of a dialog's read-only edit (the readouts): text that can be read,
// selected and copied but not edited. Qt's own line edit interface calls every line edit editable,
// read-only or not, so a screen reader would hear the readouts as both. This one reports read-only
// and not editable, and offers no way to change the text; it serves only edits that are read-only
// when their interface is made.
class CReadOnlyEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CReadOnlyEditAccessible(QLineEdit* pEdit);

    // The interface of a read-only QLineEdit, for QAccessible::installFactory; null for any other
    // object.
    [[nodiscard]] static QAccessibleInterface* Create(const QString& szClassName, QObject* pObject);

    [[nodiscard]] QString text(QAccessible::Text eText) const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType eType) override;

    // QAccessibleTextInterface
    void selection(int nSelection, int* pStart, int* pEnd) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int nStart, int nEnd) override;
    void removeSelection(int nSelection) override;
    void setSelection(int nSelection, int nStart, int nEnd) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int nPosition) override;
    [[nodiscard]] QString text(int nStart, int nEnd) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int nOffset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& pt) const override;
    void scrollToSubstring(int nStart, int nEnd) override;
    [[nodiscard]] QString attributes(int nOffset, int* pStart, int* pEnd) const override;

private:
    [[nodiscard]] QLineEdit* Edit() const;
};

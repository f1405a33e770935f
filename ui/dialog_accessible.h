#pragma once

#include <QAccessibleWidget>

#include <QList>

class QDialog;

// What assistive tools see of a template dialog: Qt's dialog, whose children are its controls less
// the ones that are drawing only. A frame static is: the plot frame's inside is the plot, which has
// its own name and description, and the hidden frames only mark where the dialog paints the
// schematic and the logo on its face. So is a picture static that its dialog gives no name, as the
// About box's icon beside the program's name. Left in the tree, each would be an unnamed object that
// a screen reader stops on. It changes nothing else of Qt's dialog.
class CDialogAccessible : public QAccessibleWidget {
public:
    explicit CDialogAccessible(QDialog* pDialog);

    // The interface of a template dialog, for QAccessible::installFactory; null for any other object.
    [[nodiscard]] static QAccessibleInterface* Create(const QString& szClassName, QObject* pObject);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int nIndex) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* pChild) const override;

private:
    [[nodiscard]] QList<QWidget*> Children() const;
};

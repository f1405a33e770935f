/*
 * Shows assistive tools a template dialog whose children are its child widgets, less the
 * drawing-only ones. Create answers the accessibility factory only for the object's own class.
 * Children builds the filtered list afresh on each call, so the counts and indices stay consistent
 * while the widgets do not change.
 */
#include "ui/dialog_accessible.h"

#include "ui/frame_static.h"
#include "ui/picture_static.h"
#include "ui/template_dialog.h"

CDialogAccessible::CDialogAccessible(QDialog* pDialog) : QAccessibleWidget(pDialog, QAccessible::Dialog) {}

QAccessibleInterface* CDialogAccessible::Create(const QString& szClassName, QObject* pObject)
{
    // Asked once for each class from the object's own up; the dialog's own class answers.
    auto* pDialog = qobject_cast<CTemplateDialog*>(pObject);
    if (pDialog == nullptr || szClassName != QLatin1String(pObject->metaObject()->className()))
        return nullptr;
    return new CDialogAccessible(pDialog);
}

namespace {

// A frame static is always drawing only; a picture static is drawing only while it has no
// accessible name.
[[nodiscard]] bool DrawingOnly(const QWidget* pChild)
{
    if (qobject_cast<const CFrameStatic*>(pChild) != nullptr)
        return true;
    return qobject_cast<const CPictureStatic*>(pChild) != nullptr && pChild->accessibleName().isEmpty();
}

} // namespace

QList<QWidget*> CDialogAccessible::Children() const
{
    // As Qt's widget interface lists them, in the order of creation, which is the templates' order.
    QList<QWidget*> listChildren;
    for (QObject* pObject : widget()->children()) {
        auto* pChild = qobject_cast<QWidget*>(pObject);
        // Child top-level windows are skipped, since they are windows of their own and not
        // controls.
        if (pChild != nullptr && !pChild->isWindow() && !DrawingOnly(pChild))
            listChildren.append(pChild);
    }
    return listChildren;
}

int CDialogAccessible::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* CDialogAccessible::child(int nIndex) const
{
    const QList<QWidget*> listChildren = Children();
    // An out-of-range index returns null instead of reaching QList::at.
    if (nIndex < 0 || nIndex >= listChildren.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(listChildren.at(nIndex));
}

int CDialogAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    if (pChild == nullptr)
        return -1;
    // An object that is not a listed child widget gives -1.
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(pChild->object())));
}

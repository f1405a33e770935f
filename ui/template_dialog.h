#pragma once

#include "engine/win_types.h"
#include "res/dialog_template.h"
#include "res/dialog_units.h"
#include "ui/dialog_builder.h"
#include "ui/tick_slider.h"

#include <QDialog>
#include <QRegion>

#include <cassert>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QMenu;

// Button states of CheckDlgButton and IsDlgButtonChecked.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
// The window menu's standard close command.
inline constexpr unsigned SC_CLOSE = 0xF060;

// A dialog built from a template of res/: the dialog font and its base units, the window
// (caption, close box, fixed client size, no minimise or maximise box) and every control at its
// place, reachable by id. It turns the controls' notifications into calls of the virtual handlers
// below, whose base versions give the default processing: OK and Cancel end the dialog, Enter
// means OK (or the default button), Escape and the close box mean Cancel, the window menu's Close
// closes, everything else does nothing.
//
// The keyboard works as in the templates' own dialogs: Tab and Shift+Tab run through the tab
// stops in template order; the tab stop of a group of automatic radio buttons is the one checked,
// once one is; on a button the arrow keys move the focus round its control group (right and down
// forward, left and up back) to the next control of its kind that can take it, an option button
// only to the option buttons of its group and any other button only to the others, and an
// automatic radio button so reached is chosen as by a click. Sliders and edits keep the arrow keys
// for themselves.
//
// The window system offers no way to add to a window's own menu, so a dialog with a window menu
// shows its own as the context menu of the dialog face (right button, menu key or Shift+F10 on a
// control that has no context menu of its own); choosing an entry calls OnSysCommand with the
// entry's id. It holds Close at first; a derived dialog may append entries (an action's data is
// its id).
//
// Whichever control has the keyboard focus while the window is active shows a ring around it
// (focus_ring), or around the picture it lies in, as a legend check box inside its swatch.
// Assistive tools see its sliders through CTickSliderAccessible, its radio buttons through
// CRadioButtonAccessible.
//
// It does not lay anything out itself, and knows nothing of any particular dialog.
class CTemplateDialog : public QDialog {
    Q_OBJECT
public:
    CTemplateDialog(const res::DialogTemplate& dialog, QWidget* pParent);
    ~CTemplateDialog() override;

    // Builds the controls and runs OnInitDialog, once; the window stays hidden. On TRUE from
    // OnInitDialog the first control with a tab stop gets the focus.
    void Create();
    // Creates the dialog if need be, shows it centred over its owner (the parent given, else the
    // application's modal dialog, else its active window, a menu standing for the window it belongs
    // to; else the screen) and runs its modal loop until EndDialog. Returns the result given to
    // EndDialog.
    int DoModal();
    void EndDialog(int nResult);

    // Whether the controls exist.
    [[nodiscard]] bool IsCreated() const { return m_bCreated; }
    [[nodiscard]] res::BaseUnits BaseUnits() const { return m_baseUnits; }
    // The first control with the id, or null.
    [[nodiscard]] QWidget* GetDlgItem(int nId) const;
    // Sets the state of one button, BST_CHECKED or BST_UNCHECKED; radio buttons of its group keep
    // theirs. Does nothing for an id that names no check box or radio button.
    void CheckDlgButton(int nId, int nCheck);
    // BST_CHECKED or BST_UNCHECKED; BST_UNCHECKED for an id that names no check box or radio button.
    [[nodiscard]] unsigned IsDlgButtonChecked(int nId) const;
    // The window menu, or null when the template has none.
    [[nodiscard]] QMenu* GetSystemMenu() const { return m_pSysMenu; }

    void accept() override;
    void reject() override;

protected:
    // Called by Create once the controls exist. The base version runs DoDataExchange.
    virtual BOOL OnInitDialog();
    // Binds members to controls with DDX_Control; the base version binds nothing.
    virtual void DoDataExchange();
    // The base version runs DoDataExchange and ends the dialog with IDOK.
    virtual void OnOK();
    // The base version ends the dialog with IDCANCEL.
    virtual void OnCancel();
    // A button was clicked, or an automatic check box or radio button changed its state by any
    // means other than CheckDlgButton (it has already taken its new state). The base version
    // handles IDOK and IDCANCEL.
    virtual void OnCommand(int nId);
    // Every notification of a slider of the dialog. The base version does nothing.
    virtual void OnHScroll(ScrollCode eCode, int nPos, CTickSlider* pSlider);
    // An entry of the window menu was chosen. The base version closes the dialog on SC_CLOSE.
    virtual void OnSysCommand(unsigned nId);
    // Paints the dialog face under the controls. The base version paints nothing.
    virtual void OnPaint();
    // While OnPaint runs: the part of the dialog being painted. Painting outside it has no effect,
    // so OnPaint may skip what lies wholly outside.
    [[nodiscard]] const QRegion& PaintRegion() const { return m_rgnPaint; }

    // Binds pMember to the control with the id while pMember is still null; a member once bound
    // stays bound.
    template <class T>
    void DDX_Control(int nId, T*& pMember)
    {
        if (pMember == nullptr)
            pMember = qobject_cast<T*>(GetDlgItem(nId));
        assert(pMember != nullptr);
    }

    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    // Takes the arrow keys of the dialog's buttons before they do; paints the focus ring over the
    // controls it crosses.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Where the focus ring of the control pControl goes, in the dialog's pixels: round the control,
    // or round the picture static that holds it whole. An empty rectangle for what is not one of
    // the dialog's controls.
    [[nodiscard]] QRect FocusRingTarget(const QWidget* pControl) const;
    // The control whose ring shows: the focus widget while the window is active; else null.
    [[nodiscard]] QWidget* RingedControl() const;
    void UpdateFocusRing(const QWidget* pControl);
    // Has OnCommand(nId) called for each command of the button.
    void ConnectCommand(QAbstractButton& button, int nId);
    // A read-only edit takes the keyboard focus without selecting its text, and copies all of it
    // on Ctrl+C when none is selected. Whether the event was handled here.
    bool FilterReadOnlyEdit(QLineEdit& edit, QEvent& event);
    // Moves the focus from the control pFrom, by an arrow key, round its control group.
    void MoveFocusInGroup(const QWidget* pFrom, bool bForward);

    const res::DialogTemplate& m_template;
    res::BaseUnits m_baseUnits{};
    std::vector<dialog_builder::BuiltControl> m_vecControls;
    QMenu* m_pSysMenu = nullptr;
    QRegion m_rgnPaint;
    // The application's focus changes, followed for the ring; let go before the controls go.
    QMetaObject::Connection m_connFocus;
    bool m_bCreated = false;
    // While CheckDlgButton sets a state, which reports no command.
    bool m_bSettingCheck = false;
};

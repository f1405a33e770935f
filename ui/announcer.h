#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader of a result that a user's action brought about away from the focused
// control: Z and the phase after a slider step, the plot after a change of source, scale or
// waveform. It stands for itself to assistive tools as a notification named for what it tells, and
// is shown anew for each announcement: a screen reader speaks a notification as it is shown. (Qt 6.4
// has no announcement of its own, and sends a changed name or description to AT-SPI as a reference
// to the object instead of the new text, which Orca cannot speak.)
//
// It is a window of its own, though a child of its owner: a reader would otherwise say the whole
// dialog's name and texts before each announcement, as the context of something new in a dialog.
// The window is never seen: one pixel, off every screen, that takes neither focus nor input.
//
// An announcement is made once the event that brought it about is handled, so that the reader says
// first what the control itself tells of its change (its new value or state), then the result;
// announcements made within one event come as one, the last.
class CAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit CAnnouncer(QWidget* pOwner);

    void Announce(const QString& szText);

private:
    void Show();

    QString m_szPending;
    bool m_bPosted = false;
};

#pragma once

// What several of the window's tests need: the main dialog shown, and waiting for a menu or a
// modal dialog that a handler opens inside its own event loop.

#include "ui/circuit_dlg.h"
#include "ui/tick_slider.h"

#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// The centre of a slider's thumb, where a press grabs it.
inline QPoint ThumbCentre(const CTickSlider* pSlider)
{
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = Qt::Horizontal;
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.tickPosition = pSlider->tickPosition();
    option.sliderPosition = pSlider->sliderPosition();
    option.sliderValue = pSlider->value();
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider).center();
}

// The main dialog, created and shown, with the lookups of its controls that tests use most.
struct ShownDialog {
    CCircuitDlg dlg;

    ShownDialog()
    {
        dlg.Create();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

    [[nodiscard]] QWidget* Item(int nId) const { return dlg.GetDlgItem(nId); }
    [[nodiscard]] QString Text(int nId) const { return qobject_cast<QLineEdit*>(Item(nId))->text(); }
    [[nodiscard]] CTickSlider* Slider(int nId) const { return qobject_cast<CTickSlider*>(Item(nId)); }
};

// Runs fnInside once a T is up as the open menu or the modal dialog. Should none come, whatever is
// up is closed, so that the test fails instead of hanging.
template <class T>
void WhenOpen(std::function<void(T*)> fnInside)
{
    QTimer::singleShot(0, qApp, [fnInside] {
        const auto topmost = [] {
            return QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                : QApplication::activeModalWidget();
        };
        T* pWidget = nullptr;
        if (!QTest::qWaitFor([&] { return (pWidget = qobject_cast<T*>(topmost())) != nullptr; }, 5000)) {
            if (QWidget* pOther = topmost())
                pOther->close();
            QFAIL("the expected window did not open");
        }
        fnInside(pWidget);
    });
}

#pragma once

// What several of the window's tests need: waiting for a menu or a modal dialog that a handler
// opens inside its own event loop.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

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

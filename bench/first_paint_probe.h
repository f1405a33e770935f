#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

// Watches for the first paint of a top-level window. Once that paint and the rest of its cycle
// (children, flush) are done, it prints the monotonic clock in nanoseconds and ends the process at
// once, so that the launcher can time start-up and read the peak memory.
class CFirstPaintProbe final : public QObject {
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (!m_bSeen && pEvent->type() == QEvent::Paint) {
            auto* pWidget = qobject_cast<QWidget*>(pObject);
            if (pWidget != nullptr && pWidget->isWindow()) {
                m_bSeen = true;
                QTimer::singleShot(0, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

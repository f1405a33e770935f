#pragma once

#include "engine/plot_owner.h"

#include <functional>
#include <utility>
#include <vector>

// An owner that records what the engine hands it. Without a window, the engine must neither draw
// nor call it.
class CRecordingOwner final : public IPlotOwner {
public:
    explicit CRecordingOwner(bool bHasWindow = true) : m_bHasWindow(bHasWindow) {}

    void ShowImpedance(double dZ, double dPhase) override { m_impedances.emplace_back(dZ, dPhase); }
    void RefreshPlot() override
    {
        ++m_nRefreshes;
        if (m_onRefresh)
            m_onRefresh();
    }
    [[nodiscard]] bool HasWindow() const override { return m_bHasWindow; }

    void Clear()
    {
        m_impedances.clear();
        m_nRefreshes = 0;
    }

    bool m_bHasWindow;
    std::vector<std::pair<double, double>> m_impedances;
    int m_nRefreshes = 0;
    std::function<void()> m_onRefresh;
};

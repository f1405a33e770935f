#pragma once

// What the plot engine needs of the window that owns it. The main dialog implements it; tests use
// a recording owner. The engine never owns its owner.
class IPlotOwner {
public:
    // Shows the impedance Z in ohms and the phase in radians in the readouts, Z first.
    virtual void ShowImpedance(double dZ, double dPhase) = 0;
    // Repaints the plot area from the engine's composite before it returns.
    virtual void RefreshPlot() = 0;
    // Whether the owner has a window; without one the engine neither draws nor composes.
    [[nodiscard]] virtual bool HasWindow() const = 0;

protected:
    IPlotOwner() = default;
    IPlotOwner(const IPlotOwner&) = default;
    IPlotOwner& operator=(const IPlotOwner&) = default;
    ~IPlotOwner() = default;
};

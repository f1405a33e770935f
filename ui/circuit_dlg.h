#pragma once

#include "engine/plot_owner.h"
#include "engine/waveform_plot.h"
#include "model/sliders.h"
#include "model/window_state.h"
#include "ui/plot_cursor.h"
#include "ui/template_dialog.h"

#include <QAccessible>
#include <QIcon>
#include <QRect>

#include <array>

class CAnnouncer;
class CFrameStatic;
class CPictureStatic;
class CPlotView;
class QLineEdit;
class QPainter;
class QWidget;

// The main dialog: three component sliders with their readouts, the Z and phase readouts, the
// source, visibility and scale buttons, the legend, the About button, and the plot, which it
// paints from the engine's composite together with the schematic and the logo.
//
// It holds the plot engine and turns every user action into one call on it; the engine calls
// back through IPlotOwner to write the Z and phase readouts and to have the plot repainted. It
// keeps no circuit state of its own: the sliders' positions and the engine hold it all.
//
// What listeners hear of the results (the plot's and the sliders' descriptions) is written only
// while an assistive tool listens, and brought up to date when one starts to: the words cost a
// slider notification about a seventh of its time.
class CCircuitDlg : public CTemplateDialog, public IPlotOwner, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    // The window opens in stStart (model::StartWindowState() for every ordinary start).
    explicit CCircuitDlg(const model::WindowState& stStart = model::StartWindowState(), QWidget* pParent = nullptr);
    ~CCircuitDlg() override;

    // Writes Z and then the phase, in degrees, into their readouts.
    void ShowImpedance(double dZ, double dPhase) override;
    // Repaints the plot inside its frame before it returns, and tells listeners of the new results.
    void RefreshPlot() override;
    [[nodiscard]] bool HasWindow() const override;

    void accessibilityActiveChanged(bool bActive) override;

    [[nodiscard]] const CWaveformPlot& Plot() const { return m_plot; }
    // The layer column that the cursor stands on while the mouse is over the plot.
    [[nodiscard]] std::optional<int> CursorColumn() const { return m_plotCursor.Column(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange() override;
    void OnCommand(int nId) override;
    void OnHScroll(ScrollCode eCode, int nPos, CTickSlider* pSlider) override;
    void OnSysCommand(unsigned nId) override;
    void OnPaint() override;
    // The screen the window is on, or its device pixel ratio, changed; and the window is shown.
    bool event(QEvent* pEvent) override;
    // Ctrl+C that no control took (a readout copies its own text) copies the plot; Ctrl with +, -
    // or 0 zooms every window of the program.
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    struct CommandEntry {
        int nId;
        void (CCircuitDlg::*pHandler)();
    };
    static const std::array<CommandEntry, 5> s_messageMap;

    void OnConstantI();
    void OnConstantV();
    // One of the five trace check boxes was clicked: the trace follows its box.
    void OnShowTrace(int nId);
    void OnScaleX1();
    void OnScaleX10();
    void OnAbout();
    void OnCopyPlot();
    // Puts the window's state as text on the clipboard, for a link or a command line.
    void OnCopyLink();
    // Draws every window of the program at dZoom times its screen's scale (Zoom In, Zoom Out,
    // Actual Size).
    void OnZoom(double dZoom);
    void OnPlotMouseMoved(QPointF ptAt);
    void OnPlotMouseLeft();

    // The frame's inside, where the plot shows.
    [[nodiscard]] QRect PlotRect() const;
    // Makes the engine's layers for the plot rectangle at the device pixel ratio of the screen the
    // dialog is on now.
    void CreatePlot(double dR, double dL, double dC);
    // Makes the layers again, showing the same state, when the device pixel ratio asks for another
    // resolution than they have, and then has the plot painted. Layers that could not be made are
    // not tried again at the same resolution.
    void OnScreenChange();
    // Draws (or takes from the pictures' cache) the schematic and the logo for the screen the dialog
    // is on and its palette, so that a paint only reads them.
    void MakeFacePictures();
    // The part of the engine's composite that the plot rectangle shows, in the composite's pixels.
    [[nodiscard]] QRect CompositeShown() const;
    // The dialog's face in the region being painted, but not under the plot.
    void PaintFace(QPainter& painter, const QRect& rcComposite) const;
    // Whether the engine has layers to show; without them a message stands in the plot's place.
    [[nodiscard]] bool CanShowPlot() const;
    // The plot: that part of the composite, one pixel to each device pixel of the plot rectangle;
    // or, while the engine has no layers, the message that says so.
    void PaintPlot(QPainter& painter, const QRect& rcComposite) const;
    void PaintCannotDraw(QPainter& painter) const;
    // A picture at the top-left corner of its anchor control, if the paint reaches it.
    void PaintOnFace(QPainter& painter, int nAnchorId, const QImage& image) const;
    // Shows the legend of the source mode in the swatches whose colour follows the source, names
    // them after it for listeners and has their check boxes painted over them again.
    void ShowLegend(bool bConstantV);
    [[nodiscard]] CPictureStatic* Swatch(int nId) const;
    [[nodiscard]] CTickSlider* Slider(const model::SliderInfo& slider) const;
    [[nodiscard]] QLineEdit* Readout(const model::SliderInfo& slider) const;
    // What the controls show now.
    [[nodiscard]] model::WindowState ShownState() const;

    // The parts of OnInitDialog: the system menu's entries; the names that listeners hear; the
    // sliders' range, steps, ticks, start and readouts; the widget over the plot; the start's
    // traces, source and scale, as m_stStart has them.
    void AddMenuEntries();
    void NameControls();
    void SetUpSliders();
    void CreatePlotView();
    void ShowStartState();
    // Brings what listeners hear of the results up to date: the plot's description (or, while the
    // engine has no layers, the message that stands in for the plot), and each slider's, which
    // carries its value, Z and the phase.
    void DescribeResults();

    model::WindowState m_stStart;
    CFrameStatic* m_stcPlotFrame = nullptr;
    QLineEdit* m_edtZ = nullptr;
    QLineEdit* m_edtPhase = nullptr;
    QLineEdit* m_edtR = nullptr;
    QLineEdit* m_edtL = nullptr;
    QLineEdit* m_edtC = nullptr;
    CTickSlider* m_sldR = nullptr;
    CTickSlider* m_sldL = nullptr;
    CTickSlider* m_sldC = nullptr;
    CPlotView* m_pPlotView = nullptr;
    CAnnouncer* m_pAnnouncer = nullptr;
    CPlotCursor m_plotCursor;
    QIcon m_hIcon;
    // The schematic and the logo as the face shows them, made for the screen and the palette.
    QImage m_imgSchematic;
    QImage m_imgLogo;
    // Whether an assistive tool listens, as the activation observer last heard.
    bool m_bListened = false;
    CWaveformPlot m_plot;
};

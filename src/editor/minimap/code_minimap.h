// A narrow picture of the code beside the code edit, which scrolls the code when it is clicked or dragged.
//
// In "Proportional" mode each line has a row and the picture scrolls with the code; in "Fit" mode the rows sample the
// whole module. Lines are the code edit's visual lines. All work is in proportion to the rows, never to the lines.
#pragma once

#include "editor/minimap/minimap_picture.h"
#include "editor/minimap/minimap_samples.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class KxOrvCodeEdit;
class KxOrvCodeMinimapSlider;

class KxOrvCodeMinimap : public QWidget
{
    Q_OBJECT

public:
    KxOrvCodeMinimap(KxOrvCodeEdit* edit, QWidget* parent);

    void refreshSettings();
    void adjustWidth();
    // Whether rows are still waiting to be drawn or checked.
    bool isPainting() const { return m_paintTimer.isActive() || m_checkTimer.isActive(); }

public slots:
    void scroll();
    void repaintMap();
    // Draws the stale rows of one chunk of the picture, from the row of `startBlock` on, and leaves the other chunks to
    // later turns of the event loop, so that keys do not wait.
    void repaintAsync(int startBlock, int totalRows, int chunk);
    void computeSliderRect();
    void onBlockAdded(int key);
    void onBlockUpdated(int key);
    void updateBlock(int key);
    void onBlockDeleted(int key);
    void onContentsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // What the block notifications have told since the last contents change.
    struct PendingEdit
    {
        int updateCount = 0;
        // The first block after which lines have come or gone.
        std::optional<int> lastUnmovedBlock;
    };

    int rows() const;
    int linesOnScreen() const;
    int proportionalFirstLine() const;
    int yOfLine(int line) const;
    int lineAtY(int y) const;
    int sliderTravel() const;

    void arrangeRows();
    void checkRows();
    void paintNextChunk();
    void drawRow(int row);
    void noteLinesMoved(int key);
    void updateCurrentLine();
    void centerOnLine(int line);
    void dragSliderTo(int top);
    void updateSliderState(const QPoint& mouse);

    KxOrvCodeEdit* m_edit;
    KxOrvCodeMinimapSlider* m_slider;
    MinimapPicture m_picture;
    MinimapSamples m_samples;
    bool m_fit = false;
    int m_lines = 0;
    int m_firstLine = 0;
    QRect m_currentLineRect;
    PendingEdit m_pendingEdit;
    // While the slider is dragged: how far below its top it was grasped.
    std::optional<int> m_dragOffset;
    QTimer m_paintTimer;
    QTimer m_checkTimer;
};

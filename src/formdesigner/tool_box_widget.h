// The toolbox dock of the form designer. Pressing a button makes it the current tool and starts a drag of its type.
#pragma once

#include "mainwindow/dock_widget.h"

#include <QScrollArea>
#include <QVector>

class KToolButton;

// The drag format of a tool: a QDataStream whose first field is the control type.
inline constexpr char kToolDragFormat[] = "vlo/QavelFormDragItemData";

// Keeps the tool buttons in a centred grid.
class KxOrvToolBoxScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit KxOrvToolBoxScrollArea(QWidget* parent);

    KToolButton* addButton();
    KToolButton* firstButton() const { return m_buttons.first(); }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutButtons(const QSize& area);

    QVector<KToolButton*> m_buttons;
};

class KxOrvToolBoxWidget : public KxOrvDockWidget
{
    Q_OBJECT

public:
    explicit KxOrvToolBoxWidget(QWidget* parent);

    KToolButton* currentTool() const { return m_currentTool; }
    void selectArrowTool();
    // 0 for a widget that is no tool.
    static int controlTypeOf(const QWidget* tool);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createButtons();
    void setCurrentTool(KToolButton* tool);
    void startDrag(const QMouseEvent* press, QWidget* pressed, const QByteArray& data, const QPoint& hotSpot);

    KxOrvToolBoxScrollArea* m_scrollArea;
    KToolButton* m_currentTool = nullptr;
};

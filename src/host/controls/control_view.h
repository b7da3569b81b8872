// How controls and selections draw themselves and follow the pointer. All positions are pixels from the form's origin.
#pragma once

#include <QPoint>

class KJsSelection;
class QMouseEvent;
class QPainter;
class QRect;

// Where the form lies on its canvas, before scaling: inside a window frame and below a title bar.
constexpr QPoint kFormOrigin(5, 30);

class IJsControlView
{
public:
    virtual ~IJsControlView() = default;

    // Draws the control and what it contains at their places in the form; what lies outside the area may be left out.
    virtual void paint(QPainter* painter, const QRect& area) = 0;
    // A highlighted container marks where a new child would go; the form reports the hit code for the cursor.
    virtual void mouseMove(QMouseEvent* event, KJsSelection* selection) = 0;
    // Ends the highlights; the form turns to the page whose tab was clicked.
    virtual void mouseRelease(QMouseEvent* event, KJsSelection* selection) = 0;
    // Asks for the text editor or the drop-down list of the entered control.
    virtual void editOnClick(QMouseEvent* event, KJsSelection* selection) = 0;
};

class IJsSelectionView
{
public:
    virtual ~IJsSelectionView() = default;

    // Draws the handles, the rubber band and the outlines of a stretch or a drop.
    virtual void paint(QPainter* painter) = 0;
};

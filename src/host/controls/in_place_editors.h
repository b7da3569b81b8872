// The widgets through which the user edits a control on the canvas itself.
#pragma once

#include "host/export.h"

#include <QLineEdit>
#include <QListWidget>

#include <memory>

class KJsComboBoxData;
class KJsControlData;

// Lies over a control and writes each change of text to it. Return or a loss of focus hides it and emits
// editingFinished; Escape puts the old text back first.
class ORVCONTROL_API KxJsTextEditor : public QLineEdit
{
public:
    explicit KxJsTextEditor(QWidget* canvas);

    // The point is the click, in pixels from the form's origin; the caret goes there.
    void show(KJsControlData* control, const QPoint* point, qreal zoom);
    // Follows the control.
    void updatePos();
    // Ends the editing, if any, as Return does.
    void finish();
    KJsControlData* currentControl() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::weak_ptr<KJsControlData> m_control;
    QString m_originalText;
    qreal m_zoom = 1.0;
};

// The drop-down list of a ComboBox; the chosen item becomes the control's text.
class ORVCONTROL_API KxOrvComboBoxPopupWidget : public QListWidget
{
public:
    explicit KxOrvComboBoxPopupWidget(QWidget* canvas);

    void showList(KJsComboBoxData* comboBox, const QPoint& globalPoint, qreal zoom);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(QListWidgetItem* item);

    std::weak_ptr<KJsControlData> m_comboBox;
};

#include "host/controls/in_place_editors.h"

#include "controls/model/hit_test.h"
#include "host/controls/form.h"
#include "host/controls/selection.h"
#include "host/shell/fitted_text.h"

#include <QKeyEvent>

using namespace controls;

namespace {

constexpr int kMaxVisibleItems = 8;

// Null for a control that has left its form.
KJsSelection* selectionOf(const KJsControlPtr& control)
{
    const KJsFormData* form = control ? control->formData() : nullptr;
    return form && form->form() ? form->form()->selection() : nullptr;
}

QFont zoomedFont(const KJsControlData& control, qreal zoom)
{
    QFont font = control.font();
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
}

} // namespace

KxJsTextEditor::KxJsTextEditor(QWidget* canvas)
    : QLineEdit(canvas)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const KJsControlPtr control = m_control.lock();
        if (control && !control->setProperty(propCaption, text))
            setText(control->text());
    });
}

KJsControlData* KxJsTextEditor::currentControl() const
{
    return m_control.lock().get();
}

void KxJsTextEditor::show(KJsControlData* control, const QPoint* point, qreal zoom)
{
    m_control = control->weak_from_this();
    m_originalText = control->text();
    m_zoom = zoom;

    // A sheet, as the window's own would override a palette.
    setStyleSheet(QStringLiteral("QLineEdit { border: none; background: %1; color: %2; }")
                      .arg(QColor(control->backColor()).name(), QColor(control->foreColor()).name()));
    setFont(zoomedFont(*control, zoom));
    setAlignment(control->textAlignment());
    setEchoMode(control->property(propPasswordChar).toString().isEmpty() ? Normal : Password);
    setMaxLength(qMax(maxLength(), m_originalText.size()));
    setText(m_originalText);
    updatePos();
    QLineEdit::show();
    setFocus();
    if (point)
        setCursorPosition(cursorPositionAt(*point * zoom + canvasOrigin() - pos()));
}

void KxJsTextEditor::updatePos()
{
    const KJsControlPtr control = m_control.lock();
    if (!control)
        return;

    // The control's own border, and its mark or its button, stay in sight.
    QMargins margins(2, 2, 2, 2);
    if (control->type() == ctCheckBox || control->type() == ctOptionButton)
        margins.setLeft(scaled(16));
    else if (control->type() == ctComboBox || control->type() == ctRefEdit)
        margins.setRight(scaled(kDropDownWidth));
    const QRect rect = control->formRectDP().marginsRemoved(margins);
    setGeometry(QRect(rect.topLeft() * m_zoom + canvasOrigin(), rect.size() * m_zoom));
}

void KxJsTextEditor::finish()
{
    const KJsControlPtr control = std::exchange(m_control, {}).lock();
    if (isHidden())
        return;

    if (hasFocus())
        parentWidget()->setFocus();
    hide();
    if (KJsSelection* selection = selectionOf(control))
        selection->setEntered(false);
    emit editingFinished();
}

void KxJsTextEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (const KJsControlPtr control = m_control.lock())
            control->setProperty(propCaption, m_originalText);
        finish();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish();
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
    // Up and Down, which a line has no use for, must not move the control.
    event->accept();
}

void KxJsTextEditor::focusOutEvent(QFocusEvent* event)
{
    // Only finish() says when the editing ends; the editor's own context menu does not end it.
    {
        const QSignalBlocker blocker(this);
        QLineEdit::focusOutEvent(event);
    }
    if (event->reason() != Qt::PopupFocusReason && !m_control.expired())
        finish();
}

KxOrvComboBoxPopupWidget::KxOrvComboBoxPopupWidget(QWidget* canvas)
    : QListWidget(canvas)
{
    setWindowFlags(Qt::Popup);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new KFittedItemDelegate(this));
    connect(this, &QListWidget::itemClicked, this, &KxOrvComboBoxPopupWidget::choose);
}

void KxOrvComboBoxPopupWidget::showList(KJsComboBoxData* comboBox, const QPoint& globalPoint, qreal zoom)
{
    m_comboBox = comboBox->weak_from_this();
    clear();
    addItems(comboBox->items());
    setCurrentRow(comboBox->items().indexOf(comboBox->text()));
    setFont(zoomedFont(*comboBox, zoom));

    const int rowHeight = qMax(sizeHintForRow(0), fontMetrics().height());
    const int height = qBound(1, count(), kMaxVisibleItems) * rowHeight + 2 * frameWidth();
    setGeometry(QRect(globalPoint, QSize(qRound(comboBox->widthDP() * zoom), height)));
    show();
    setFocus();
}

void KxOrvComboBoxPopupWidget::choose(QListWidgetItem* item)
{
    hide();
    const KJsControlPtr comboBox = m_comboBox.lock();
    if (KJsSelection* selection = item ? selectionOf(comboBox) : nullptr) {
        comboBox->setProperty(propCaption, item->text());
        selection->update();
    }
}

void KxOrvComboBoxPopupWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        choose(currentItem());
    else
        QListWidget::keyPressEvent(event);
}

bool KxOrvComboBoxPopupWidget::event(QEvent* event)
{
    // A scroll area drops the mouse events of its frame, among them the press outside that closes a popup.
    if (event->type() == QEvent::MouseButtonPress && !rect().contains(static_cast<QMouseEvent*>(event)->pos())) {
        hide();
        return true;
    }
    return QListWidget::event(event);
}

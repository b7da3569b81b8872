/*
 * Builds the condition editor from a label and a line edit, and couples the line edit with its
 * completion list. A key press first passes event(), which leaves it to the visible list if the
 * list acts on it. Other keys are handled by the line edit before the completer sees them, so that
 * it works on the changed text. Input-method events are passed on in the same order.
 */
#include "editor/margins/break_point_editor.h"

#include "editor/completion/line_edit_completer.h"
#include "framework/translation.h"
#include "framework/widget_helpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

KxOrvBreakPointLineEdit::KxOrvBreakPointLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_completer(new KxOrvLineEditCompleter(this))
{
}

bool KxOrvBreakPointLineEdit::event(QEvent* event)
{
    // A key refused here never reaches keyPressEvent(), so it neither edits the text nor gets to
    // the completer from there.
    if (event->type() == QEvent::KeyPress && m_completer->popupTakesKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void KxOrvBreakPointLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    m_completer->event(event);
}

void KxOrvBreakPointLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const auto selectsBeforeStart = [](const QInputMethodEvent::Attribute& attribute) {
        return attribute.type == QInputMethodEvent::Selection && attribute.start < 0;
    };
    // One such attribute drops the whole event, its text included, for the line edit and the
    // completer alike.
    if (std::any_of(event->attributes().begin(), event->attributes().end(), selectsBeforeStart))
        return;
    QLineEdit::inputMethodEvent(event);
    m_completer->event(event);
}

// The style sheet gives the placeholder the colour of the text, in which it would pass for a condition.
void KxOrvBreakPointLineEdit::showEvent(QShowEvent* event)
{
    // 128 of 255 makes the hint about half as strong as typed text. It is derived from the text
    // colour at each show event.
    constexpr int placeholderAlpha = 128;
    QPalette colors = palette();
    QColor faint = colors.color(QPalette::Text);
    faint.setAlpha(placeholderAlpha);
    colors.setColor(QPalette::PlaceholderText, faint);
    setPalette(colors);
    QLineEdit::showEvent(event);
}

KxOrvBreakPointEditor::KxOrvBreakPointEditor(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_lineEdit(new KxOrvBreakPointLineEdit(this))
{
    constexpr int height = 20;
    setFixedHeight(dp(height));
    // Focus given to the editor as a whole lands in the line edit, so callers need not know its
    // parts.
    setFocusProxy(m_lineEdit);

    m_label->setTextFormat(Qt::PlainText);
    m_label->setBackgroundRole(QPalette::HighlightedText);
    m_lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lineEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_lineEdit->setPlaceholderText(orvTr(
        "Interrupt when the result of the expression is true. Press \"Enter\" key to confirm, \"Esc\" key to cancel",
        "TxORV_BREAKPOINTAREA_EDITPLACETEXT"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_lineEdit);
}

#include "mainwindow/status_bar.h"

#include "framework/widget_helpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int barHeight = 28;

void addSeparator(QBoxLayout* layout, int spaceBefore, const char* name)
{
    auto* line = new QLabel;
    line->setObjectName(QLatin1String(name));
    line->setFixedSize(dp(1), dp(20));
    layout->addSpacing(dp(spaceBefore));
    layout->addWidget(line);
}

/// A label whose size is free has the whole main window laid out anew at each change of its text, and these change at
/// every key. So each has a fixed size, which only grows when the number needs more digits.
void showFigure(QLabel* label, const QString& text)
{
    label->setText(text);
    const QFontMetrics metrics = label->fontMetrics();
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c.isDigit() ? QChar(u'0') : c);
    label->setFixedSize(qMax(width + dp(1), label->minimumWidth()), dp(barHeight));
}

/// Answers the label that shows the figure's value.
QLabel* addFigure(QBoxLayout* layout, const char* caption)
{
    auto* value = new QLabel;
    value->setTextFormat(Qt::PlainText);
    layout->addWidget(new QLabel(QLatin1String(caption)));
    layout->addWidget(value);
    return value;
}

} // namespace

KxOrvStatusBar::KxOrvStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setFixedHeight(dp(barHeight));
    // Qt would otherwise raise the negative margin to that of the safe area, 0.
    setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    setContentsMargins(0, dp(-3), 0, 0);
    setAcceptDrops(true);
    addPermanentWidget(createStrip());
    flushTextInfo(0, 0, 0, 0, 0, 0);
    setOverwrite(false);
}

QWidget* KxOrvStatusBar::createStrip()
{
    auto* strip = new QWidget(this);
    strip->setFixedHeight(dp(barHeight));

    m_insertButton = new QPushButton(strip);
    m_insertButton->setObjectName(QStringLiteral("btnInsert"));
    m_insertButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_insertButton->setMinimumSize(dp(35), dp(barHeight));
    connect(m_insertButton, &QPushButton::clicked, this, &KxOrvStatusBar::btnInsertClickedSlots);

    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins({});
    addSeparator(layout, 200, "line1");
    m_length = addFigure(layout, "length:");
    layout->addSpacing(dp(20));
    m_lines = addFigure(layout, "lines:");
    addSeparator(layout, 60, "line2");
    m_line = addFigure(layout, "Ln:");
    layout->addSpacing(dp(20));
    m_column = addFigure(layout, "Col:");
    layout->addSpacing(dp(20));
    m_selection = addFigure(layout, "Sel:");
    addSeparator(layout, 50, "line3");
    layout->addWidget(m_insertButton);
    return strip;
}

void KxOrvStatusBar::setOverwrite(bool overwrite)
{
    m_overwrite = overwrite;
    m_insertButton->setText(overwrite ? QStringLiteral("OVR") : QStringLiteral("INS"));
}

void KxOrvStatusBar::flushTextInfo(int length, int lines, int line, int column, int selA, int selB)
{
    showFigure(m_length, QString::number(length));
    showFigure(m_lines, QString::number(lines));
    showFigure(m_line, QString::number(line));
    showFigure(m_column, QString::number(column));
    showFigure(m_selection, QStringLiteral("%1 | %2").arg(selA).arg(selB));
}

void KxOrvStatusBar::btnInsertClickedSlots()
{
    setOverwrite(!m_overwrite);
    emit insertStatusChanged(m_overwrite);
}

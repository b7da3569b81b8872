// The cells of the watch trees: their size, their editors' place, and how much of a long text they show.
#pragma once

#include <QStyledItemDelegate>

class KxOrvWatchPopupDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The width that a cell needs for a text.
    static int cellWidth(const QFontMetrics& metrics, const QString& text);
    // A string of megabytes would take seconds to measure and to draw.
    static QString shortened(const QString& text);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

// The docks' editors leave the line under their row visible.
class KxOrvWatchDelegate : public KxOrvWatchPopupDelegate
{
public:
    using KxOrvWatchPopupDelegate::KxOrvWatchPopupDelegate;

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};

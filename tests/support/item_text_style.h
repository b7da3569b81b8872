// A style that keeps the texts of the item rows that it draws or measures: it lays out all that it is given of a row,
// whatever it shows of it, so these tell how much of a text a view had laid out.
#pragma once

#include <QProxyStyle>
#include <QStyleOptionViewItem>

class ItemTextStyle final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        keep(element == CE_ItemViewItem, option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        keep(type == CT_ItemViewItem, option);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    mutable QStringList texts;

private:
    void keep(bool isItem, const QStyleOption* option) const
    {
        if (isItem)
            texts.append(qstyleoption_cast<const QStyleOptionViewItem*>(option)->text);
    }
};

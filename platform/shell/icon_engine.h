// Draws an icon file at exactly the size asked for, in the colours of the skin that is current at that moment.
#pragma once

#include <QIconEngine>
#include <QString>

namespace lumshell {

class IconEngine : public QIconEngine
{
public:
    // Which of the picture's colours become the theme colour "icon". Neutral strokes are those written as #424a57.
    enum Binding { Unbound, NeutralStrokes, AllColors };

    explicit IconEngine(QString file, Binding binding = Unbound, QString themeGroup = QString());

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override { return m_file; }
    QIconEngine* clone() const override { return new IconEngine(*this); }

private:
    QImage render(const QSize& size, const QColor& color) const;

    QString m_file;
    Binding m_binding;
    QString m_themeGroup;
};

} // namespace lumshell

// A paint device that draws nothing and keeps the texts that are drawn on it, each run of text as the painter lays
// it out. What a widget renders on it tells how much of a text it laid out, which no picture can tell.
#pragma once

#include <QPaintDevice>
#include <QStringList>

#include <memory>

class QWidget;

class TextRecorder final : public QPaintDevice
{
public:
    explicit TextRecorder(const QSize& size);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    QStringList texts() const;

    // Everything that the widget and its children draw.
    static QStringList textsOf(QWidget* widget);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

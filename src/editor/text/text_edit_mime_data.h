// The payload of copy, cut and drag: plain text and nothing else.
#pragma once

#include <QMimeData>

class KTextEditMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit KTextEditMimeData(const QString& text);

    QStringList formats() const override;
};

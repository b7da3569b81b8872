// The colour picker that serves as the editor of a colour property.
#pragma once

#include <QColorDialog>

class KxOrvControlColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    KxOrvControlColorDialog(const QColor& initial, QWidget* parent);

    bool isAccepted() const { return m_result == Accepted; }
    void done(int result) override;

private:
    int m_result = Rejected;
};

// The font picker that serves as the editor of a font property.
#pragma once

#include "host/export.h"

#include <QFontDialog>

class LUMSHELL_API KxOrvFontDlg : public QFontDialog
{
    Q_OBJECT

public:
    // Application-modal, starting from the given font.
    KxOrvFontDlg(const QFont& font, QWidget* parent);

    // QDialog::Accepted or QDialog::Rejected; already valid while the dialog hides, which is when a delegate commits.
    int GetResult() const { return m_result; }

    void done(int result) override;

private:
    int m_result = Rejected;
};

#include "host/shell/font_dialog.h"

KxOrvFontDlg::KxOrvFontDlg(const QFont& font, QWidget* parent)
    : QFontDialog(parent)
{
    // A native dialog would neither follow the skin nor send the hide event on which a delegate commits.
    setOption(DontUseNativeDialog);
    setWindowModality(Qt::ApplicationModal);
    setCurrentFont(font);
}

void KxOrvFontDlg::done(int result)
{
    m_result = result;
    QFontDialog::done(result);
}

/*
 * A colour picker that applies the application's skin to itself and its child widgets and
 * remembers how it was closed, so that isAccepted can be asked later.
 */
#include "formdesigner/properties/control_color_dialog.h"

#include "framework/widget_helpers.h"
#include "host/shell/skin.h"

#include <QSpinBox>

KxOrvControlColorDialog::KxOrvControlColorDialog(const QColor& initial, QWidget* parent)
    : QColorDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setCurrentColor(initial);
    setAttribute(Qt::WA_DeleteOnClose);

    if (const KAppSkin* skin = KAppSkin::current()) {
        skin->applyFundamentalStyleHint(this, false, {});
        for (QWidget* child : findChildren<QWidget*>())
            skin->applyFundamentalStyleHint(child, false, {});
    }
    for (QSpinBox* spinBox : findChildren<QSpinBox*>())
        spinBox->setMinimumWidth(dp(54));
}

void KxOrvControlColorDialog::done(int result)
{
    // Stored before the base runs, since QDialog::done emits finished, whose handlers may ask
    // isAccepted.
    m_result = result;
    QColorDialog::done(result);
}

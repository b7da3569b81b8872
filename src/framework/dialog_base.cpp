#include "framework/dialog_base.h"

#include "framework/modal_scope.h"

KxOrvDialogBase::KxOrvDialogBase(QWidget* parent)
    : KxStyleDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

bool KxOrvDialogBase::showDialog(int id, QWidget* parent, void* argument)
{
    const Creator creator = creators().value(id);
    if (!creator)
        return false;
    creator(parent, argument);
    return true;
}

int KxOrvDialogBase::exec()
{
    const KxOrvModalScope modal;
    return KxStyleDialog::exec();
}

int KxOrvDialogBase::run(void*)
{
    return exec();
}

QMap<int, KxOrvDialogBase::Creator>& KxOrvDialogBase::creators()
{
    static QMap<int, Creator> registry;
    return registry;
}

// The base of the editor's modal dialogs, and the registry through which they are opened by id.
#pragma once

#include "host/shell/style_dialog.h"

#include <QMap>

/// The comment names what the dialog's argument points to; the others take none.
enum DialogId {
    dlgOption = 1,
    dlgAbout = 2,
    dlgMacro = 3,
    dlgGotoLine = 4,
    dlgAllWindows = 5,
    dlgAddProcedure = 6,
    dlgProjectProperty = 7, ///< IKJSProject
    dlgProjectPassword = 8, ///< IKJSProject
    dlgFindReplaceMessage = 9, ///< QStringList of up to two texts
    dlgInputBox = 10, ///< the host's vloNotify with the input request
};

class KxOrvDialogBase : public KxStyleDialog
{
    Q_OBJECT

public:
    using Creator = int (*)(QWidget* parent, void* argument);

    /// A static object of this type registers a dialog while the library is loaded.
    struct Registration
    {
        Registration(int id, Creator creator) { creators().insert(id, creator); }
    };

    /// Runs the dialog to its end; false when nothing is registered under the id.
    static bool showDialog(int id, QWidget* parent, void* argument = nullptr);

    /// Runs inside the application's modal state. The dialog has deleted itself when this returns.
    int exec() override;
    /// Takes what the dialog needs from the argument and answers the result of exec().
    virtual int run(void* argument);

protected:
    /// The dialog deletes itself on close and has no context-help button.
    explicit KxOrvDialogBase(QWidget* parent);

private:
    static QMap<int, Creator>& creators();
};

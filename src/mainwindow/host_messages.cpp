/*
 * Turns engine errors and script requests into modal boxes. Engine text is matched against fixed
 * English phrases and translated where one is known, then shown through the editor's own warning
 * box. A script's message box goes through the host application instead, and its answer travels
 * back through a pointer in the notification record. The remaining functions show fixed warnings
 * under a parent that the caller chooses.
 */
#include "mainwindow/host_messages.h"

#include "framework/dialog_base.h"
#include "framework/modal_scope.h"
#include "framework/translation.h"
#include "host/notify.h"
#include "host/shell/application.h"
#include "host/shell/window_helpers.h"
#include "mainwindow/active_window_keeper.h"
#include "mainwindow/events.h"
#include "mainwindow/message_box.h"

#include <QRegExp>

namespace {

// Kept apart from the names below because it is matched as a whole phrase and before them, and
// because showEngineError looks for it too.
constexpr KOrvText kInvalidLeftHandSide{"ReferenceError: Invalid left-hand side in assignment",
                                        "TxORV_V8_REFERENCEERROR_INVALIDLEFTHANDSIDE"};

// "Error" is part of every other name, so it comes last.
constexpr KOrvText kErrorNames[] = {
    {"TypeError", "TxORV_V8_TYPEERROR"},   {"ReferenceError", "TxORV_V8_REFERENCEERROR"},
    {"RangeError", "TxORV_V8_RANGEERROR"}, {"SyntaxError", "TxORV_V8_SYNTAXERROR"},
    {"EvalError", "TxORV_V8_EVALERROR"},   {"URIError", "TxORV_V8_URIERROR"},
    {"Error", "TxORV_V8_ERROR"},
};

void warn(QWidget* parent, const QString& text)
{
    KxOrvMessageBox::warning(parent, editorTitle(), text);
}

} // namespace

// Translates at most one whole phrase and then one error name. "TypeError: x is not a function"
// matches neither phrase, so only "TypeError" changes and the rest stays English.
QString translatedEngineError(QString text)
{
    // The pattern must cover the whole text. With anything before or after the phrase it does not
    // match, and only the error name is translated.
    const QRegExp redeclaration("SyntaxError: Identifier '*' has already been declared", Qt::CaseSensitive,
                                QRegExp::Wildcard);
    if (redeclaration.exactMatch(text)) {
        // The name is what stands between the first two apostrophes: "Identifier 'total' has"
        // gives total, and the quotes are put back around it.
        text = orvTr("SyntaxError: Identifier %1 has already been declared", "TxORV_V8_SYNTAXERROR_REDECLARE")
                   .arg('\'' + text.section('\'', 1, 1) + '\'');
    } else if (text.contains(kInvalidLeftHandSide.english)) {
        // This replaces the whole text, so further lines of the message are dropped here;
        // showEngineError keeps the second one.
        text = kInvalidLeftHandSide.translated();
    }

    // The first name found ends the search, and it is replaced wherever it occurs in the text.
    for (const KOrvText& name : kErrorNames) {
        if (text.contains(name.english))
            return text.replace(name.english, name.translated());
    }
    return text;
}

void showEngineError(QWidget* parent, const QString& text)
{
    // A message that mentions a breakpoint, in any letter case, is dropped without a box.
    if (text.contains("breakPoint", Qt::CaseInsensitive))
        return;
    if (!text.contains(kInvalidLeftHandSide.english)) {
        warn(parent, text);
        return;
    }
    // For a text of one line, mid gives an empty list and no line break is added. With three
    // lines, the translated phrase and the second line are shown and the third is left out.
    const QStringList secondLine = text.split('\n').mid(1, 1);
    warn(parent, (QStringList(kInvalidLeftHandSide.translated()) + secondLine).join('\n'));
}

void showErrorWithLocation(QWidget* parent, const vloNotify& record)
{
    // Translation comes before the place is put in front, since the redeclaration pattern has to
    // match the text from its first character.
    QString text = translatedEngineError(fromWide(record.p1.as<const WChar*>()));
    if (const auto* location = record.p2.as<const vloErrorLocation*>()) {
        const QString place = orvTr("Line %1 Column %2", "TxORV_COMPILE_ERRORLINE")
                                  .arg(QString::number(location->line), QString::number(location->column));
        text.prepend(place + ":\n");
    }
    warn(parent, text);
}

QWidget* hostTopLevelWindow()
{
    const KxApplication* application = KxApplication::instance();
    return application ? application->currentTopLevelWindow() : nullptr;
}

void showScriptMessageBox(const vloNotify& record)
{
    KxApplication* application = KxApplication::instance();
    if (!application)
        return;

    // Both guards last until the function returns, so they still hold while the closing event is
    // delivered.
    const ActiveWindowKeeper activeWindow;
    const KxOrvModalScope modal;
    // The window can be destroyed while the box is open. The guarded pointer is then null, and no
    // event is sent to it.
    const QPointer<QWidget> parent = hostTopLevelWindow();
    const int answer = application->messageBox(fromWide(record.p1.as<const WChar*>()),
                                               fromWide(record.p2.as<const WChar*>()), record.p3.as<int>(), parent);
    // The answer is optional for the caller, and is stored before the window hears that the box
    // has closed.
    if (int* result = record.p4.as<int*>())
        *result = answer;
    if (parent) {
        // The event lives on the stack, so it must be delivered before this returns. Posting it
        // would hand Qt an object that it later deletes.
        KCommonEvent closed(evtScriptBoxClosed);
        sendDirectEvent(parent, &closed);
    }
}

void showScriptInputBox(vloNotify* record)
{
    const ActiveWindowKeeper activeWindow;
    KxOrvDialogBase::showDialog(dlgInputBox, hostTopLevelWindow(), record);
}

void warnProjectUnviewable(QWidget* parent)
{
    KxOrvMessageBox::warning(parent, orvTr("Project Locked", "TxORV_PROJECTLOCKED"),
                             orvTr("Project is unviewable", "TxORV_PROJECTISUNVIEWABLE"));
}

void warnIllegalObjectName(QWidget* parent)
{
    KxOrvMessageBox::critical(parent, editorTitle(), orvTr("Not a legal object name", "TxORV_INVALID_OBJECTNAME"));
}

void warnMacrosDisabled(QWidget* parent)
{
    warn(parent, orvTr("The macros in this project are disabled.", "TxORV_PROJECTDISABLED"));
}

void warnEngineAborted(QWidget* parent)
{
    warn(parent,
         orvTr("ZID JavaScript Editor have encountered an unrecoverable problem, some features will not work properly. "
               "Please quit ZID and retry.",
               "TxORV_V8Aborted"));
}

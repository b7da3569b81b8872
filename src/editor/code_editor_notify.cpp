// What the code editor window does with the notifications of its module window.
#include "editor/code_editor.h"

#include "editor/code_edit.h"
#include "framework/translation.h"
#include "host/document/code_document.h"
#include "host/project.h"
#include "mainwindow/areas/mdi_area_widget.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

#include <QPointer>

namespace {

// Gives "Source-Module:" with a module and "Source:" without one.
QString originText(const QString& source, IKJSModuleCode* module)
{
    return module ? QStringLiteral("%1-%2:").arg(source, fromWide(module->name())) : source + QLatin1Char(':');
}

QString locationText(int line, int column)
{
    return orvTr("Line %1 Column %2", "TxORV_COMPILE_ERRORLINE").arg(line).arg(column) + QLatin1String(":\n");
}

QString syntaxErrorText(const vloSyntaxError& error)
{
    const QString frame = orvTr("Syntax Error: %1", "TxORV_COMPILE_SYNTAXERROR");
    switch (error.kind) {
    case SyntaxErrorKind::InvalidExpressionInGlobal:
        return frame.arg(orvTr(
            "Assignment Expression, variable initialization, and function call are disallowed outside the function",
            "TxORV_COMPILE_INVALIDEXPRESSION"));
    // The identifier goes into the inner text first, and the finished sentence then into the
    // frame's own %1.
    case SyntaxErrorKind::IdentifierRedeclared:
        return frame.arg(
            orvTr("Identifier '%1' has already been declared", "TxORV_COMPILE_IDDECLARED").arg(error.identifier));
    }
    // A kind not listed above gives no text, so the box then shows just the origin and the
    // location.
    return {};
}

} // namespace

// Returns 1 for the three codes handled here and the code edit's own answer for the rest.
int KxOrvCodeEditor::Notify(vloNotify* notify)
{
    switch (HostNotify(notify->code)) {
    case HostNotify::Closing:
        onModuleWindowClosing(notify->subject);
        return 1;
    case HostNotify::ErrorWithLocation:
        showRuntimeError(*notify);
        return 1;
    case HostNotify::SyntaxError:
        showSyntaxError(*notify);
        return 1;
    default:
        return m_codeEdit->onDocumentNotify(notify);
    }
}

void KxOrvCodeEditor::onModuleWindowClosing(IUnknown* subject)
{
    const auto window = queryInterface<IKOrvModuleWindow>(subject);
    if (!window)
        return;

    // Removing the window from an area may delete this editor with it. The guard then turns null,
    // and no member may be touched after the loop until it has been checked.
    const QPointer<KxOrvCodeEditor> guard(this);
    if (const KxOrvMainWindow* mainWindow = KxOrvMainWindow::fromObject(this)) {
        for (KxOrvMdiAreaWidget* area : mainWindow->allMdiAreas())
            area->removeModuleWindow(window);
    }
    // No area lists a window whose tab is being dragged.
    if (guard && window == m_moduleWindow)
        detachModule();
}

void KxOrvCodeEditor::showRuntimeError(const vloNotify& notify)
{
    const auto* location = notify.p2.as<const vloErrorLocation*>();
    if (!location)
        return;

    QString text;
    if (location->sourceName)
        text = originText(fromWide(location->sourceName), queryInterface<IKJSModuleCode>(notify.subject));
    // The location's own message goes before the general one in p1.
    QString message = fromWide(location->message ? location->message : notify.p1.as<const WChar*>());
    KxOrvMainWindow::engineErrorText(message);
    text += locationText(location->line, location->column) + message;

    // The text may have been edited since the script started.
    const int blockNumber = qBound(1, location->line, m_codeEdit->blockCount()) - 1;
    const int lineStart = m_codeEdit->document()->findBlockByNumber(blockNumber).position();
    // Columns are added to the start of the line. An end column before the start is raised to it,
    // so column 6 with end column 0 gives an empty range at 6.
    reportError(lineStart + location->column, lineStart + qMax(location->column, location->endColumn), text);
}

void KxOrvCodeEditor::showSyntaxError(const vloNotify& notify)
{
    const auto module = queryInterface<IKJSModuleCode>(notify.subject);
    const auto* error = notify.p1.as<const vloSyntaxError*>();
    if (!module || !error)
        return;

    m_moduleWindow->setVisible(true);
    // Unlike a runtime error, this one brings offsets into the whole text, and its line counts
    // from 0, hence the added 1.
    reportError(error->startPosition, error->endPosition,
                originText(fromWide(module->project()->projectName()), module)
                    + locationText(error->line + 1, error->column) + syntaxErrorText(*error));
}

void KxOrvCodeEditor::reportError(int start, int end, const QString& text)
{
    // The place is selected and scrolled to the middle first, so that it is already in view when
    // the box comes up.
    moveCursorTo(start, end);
    m_codeEdit->centerCursor();
    KxOrvMessageBox::warning(this, editorTitle(), text);
}

/*
 * Carries out the user's commands on documents through the Ide and reports those that fail.
 * Opening and saving both look for an open document with the same file, so that two documents do
 * not share one. Closing asks mayClose(), which can lead into save() and its file dialog; a cancel
 * or failure on the way comes back as false and leaves the document open.
 */
#include "app/document_actions.h"

#include "host/shell/application.h"
#include "model/document_file.h"
#include "model/ide.h"

#include <QDir>
#include <QFileDialog>

namespace {

const QLatin1String kDocumentSuffix("zdoc");

QWidget* dialogParent()
{
    return KxApplication::instance()->currentTopLevelWindow();
}

// The default parent is looked up anew at each call, so a message stands over the window that is
// current then.
int messageBox(const QString& text, int flags, QWidget* parent = dialogParent())
{
    // Titled like the host's own window, over which most of them stand.
    return KxApplication::instance()->messageBox(text, DocumentActions::tr("Workbench"), flags, parent);
}

} // namespace

DocumentActions::DocumentActions(Ide& ide)
    : m_ide(ide)
{
}

Document* DocumentActions::create()
{
    ProjectData project;
    project.modules.append({QStringLiteral("Module1"), ModuleKind::Code, {}});
    return m_ide.addDocument(project);
}

Document* DocumentActions::open(const QString& path)
{
    if (Document* document = documentAt(path)) {
        document->project().show();
        return document;
    }

    const QFileInfo file(path);
    const bool isScript = file.suffix().compare(QLatin1String("js"), Qt::CaseInsensitive) == 0;
    QString error;
    const auto project = isScript ? DocumentFile::readScript(path, &error) : DocumentFile::read(path, &error);
    if (!project) {
        messageBox(tr("%1 could not be opened.\n\n%2").arg(printable(QDir::toNativeSeparators(path)), error),
                   KxApplication::IconWarning);
        return nullptr;
    }
    if (!isScript)
        return m_ide.addDocument(*project, file.absoluteFilePath());

    // A script is only the first module of a new document, which has no file yet.
    Document* document = m_ide.addDocument(*project, QString());
    document->setScriptFolder(file.absolutePath());
    return document;
}

void DocumentActions::chooseAndOpen()
{
    const QStringList paths = QFileDialog::getOpenFileNames(dialogParent(), tr("Open"), {},
                                                            tr("Documents and scripts (*.zdoc *.js);;All files (*)"));
    // A cancelled dialog gives an empty list. When one file fails, open() has told the user, and
    // the rest are still tried.
    for (const QString& path : paths)
        open(path);
}

bool DocumentActions::save(Document& document, QWidget* parent)
{
    const QString path = document.path().isEmpty() ? chooseSavePath(document, parent) : document.path();
    if (path.isEmpty())
        return false;

    // This text stands when another document holds the file, for then saveAs() is not called.
    // Otherwise saveAs() gets it to fill in.
    QString error = tr("Another open document has this file.");
    const Document* holder = documentAt(path);
    if ((!holder || holder == &document) && document.saveAs(path, &error))
        return true;
    messageBox(tr("%1 could not be saved.\n\n%2").arg(printable(QDir::toNativeSeparators(path)), error),
               KxApplication::IconCritical, parent);
    return false;
}

QString DocumentActions::chooseSavePath(const Document& document, QWidget* parent)
{
    QFileDialog dialog(parent, tr("Save %1").arg(document.displayName()), document.saveFolder(),
                       tr("Documents (*.zdoc)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed as "report" becomes "report.zdoc".
    dialog.setDefaultSuffix(kDocumentSuffix);
    dialog.selectFile(document.displayName() + u'.' + kDocumentSuffix);
    // An empty path tells save() that the user cancelled, and it stops without a message.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool DocumentActions::close(Document& document)
{
    if (!mayClose(document))
        return false;
    m_ide.closeDocument(&document);
    return true;
}

bool DocumentActions::mayCloseAll()
{
    const QVector<Document*> documents = m_ide.documents();
    // Stops at the first refusal. Documents saved before that stay saved, and none is closed here.
    return std::all_of(documents.begin(), documents.end(), [this](Document* document) { return mayClose(*document); });
}

bool DocumentActions::mayClose(Document& document)
{
    if (!document.project().isModified())
        return true;
    const int answer = messageBox(tr("Save the changes to %1?").arg(printable(document.displayName())),
                                  KxApplication::ButtonsYesNoCancel | KxApplication::IconQuestion);
    // Yes counts only if the save succeeds, so changes are not lost to a failed or cancelled one.
    // An answer other than Yes or No is a refusal.
    return answer == KxApplication::AnswerNo || (answer == KxApplication::AnswerYes && save(document, dialogParent()));
}

Document* DocumentActions::documentAt(const QString& path) const
{
    // QFileInfo takes any two files that do not exist for the same.
    const QFileInfo file(path);
    // A path with no file behind it gives null, which lets save() go on to create the file.
    for (Document* document : m_ide.documents()) {
        if (file.exists() && QFileInfo(document->path()) == file)
            return document;
    }
    return nullptr;
}

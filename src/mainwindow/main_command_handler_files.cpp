// Importing, exporting and inserting files. The host reads and writes them; here they are chosen and
// the outcome is told.
#include "framework/translation.h"
#include "host/project.h"
#include "mainwindow/import_report.h"
#include "mainwindow/main_command_handler.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_box.h"

namespace {

// One entry of a file dialog's type list. The pattern brings its own parentheses, because
// filterOf() appends it to the translated name as it stands.
struct FileType
{
    KOrvText name;
    const char* pattern;
};

constexpr FileType kModuleFiles{{"Qavel File", "TxORV_FILE_QAVELTYPE"}, "(*.js *.uf)"};
constexpr FileType kCodeFiles{{"Js File", "TxORV_FILE_JSTYPE"}, "(*.js)"};
constexpr FileType kFormFiles{{"UserForm File", "TxORV_FILE_USERFORMTYPE"}, "(*.uf)"};
constexpr FileType kTextFiles{{"Text File", "TxORV_FILE_TEXTTYPE"}, "(*.txt)"};
constexpr FileType kAnyFiles{{"AnyType File", "TxORV_FILE_ANYTYPE"}, "(*.*)"};

// Builds the filter string in Qt's form, with ";;" between entries. Names are translated here, at
// the call, so the constants can stay constexpr. Untranslated, {kCodeFiles, kAnyFiles} gives "Js
// File(*.js);;AnyType File(*.*)".
QString filterOf(std::initializer_list<FileType> types)
{
    QStringList entries;
    for (const FileType& type : types)
        entries.append(type.name.translated() + type.pattern);
    return entries.join(";;");
}

} // namespace

// Answers Handled on each path, also when no project can be edited or the user cancels, so the
// return value says nothing about success. The outcome reaches the user through
// reportFileResult().
int KxOrvMainWinCmdHandler::importModules(KxOrvCmdBase*)
{
    IKJSProject* project = editableProject();
    if (!project)
        return Handled;
    const QString path =
        KxOrvMessageBox::getOpenFileName(m_mainWindow, orvTr("Import File", "TxORV_FILE_IMPORTFILE_TIP"), m_lastFolder,
                                         filterOf({kModuleFiles, kCodeFiles, kFormFiles, kAnyFiles}));
    // The dialog runs its own event loop, and the project may be closed meanwhile. The pointer
    // must not be used until isStillOpen() has confirmed it. An empty path means that the user
    // cancelled.
    if (path.isEmpty() || !isStillOpen(project))
        return Handled;

    rememberFolderOf(path);
    QString name;
    const FileResult result = project->importModule(path, &name);
    reportFileResult(result, FileOperation::Import, path, name);
    return Handled;
}

// The command is not used, which is why callers may leave it out.
int KxOrvMainWinCmdHandler::exportModule(KxOrvCmdBase*)
{
    IKJSModuleBase* module = editableModule();
    // Without an editable module there is nothing to cancel, so the answer is Handled. A failed
    // export still yields a FileResult and counts as handled too; an empty optional alone turns
    // into NotHandled.
    const bool cancelled = module && !exportToChosenFile(module).has_value();
    return cancelled ? NotHandled : Handled;
}

std::optional<FileResult> KxOrvMainWinCmdHandler::exportToChosenFile(IKJSModuleBase* module)
{
    // Read before the dialog opens, as the module may be gone afterwards and isStillOpen() needs
    // the project to look it up.
    IKJSProject* project = module->project();
    const bool isCode = module->kind() == ModuleKind::Code;
    // The folder is empty or ends in a slash, so the parts join directly: "C:/work/", "Tools" and
    // ".js" give "C:/work/Tools.js". Before the first file operation the proposal is the bare
    // name.
    const QString proposal = m_lastFolder + fromWide(module->name()) + (isCode ? ".js" : ".uf");
    const QString path =
        KxOrvMessageBox::getSaveFileName(m_mainWindow, orvTr("Export File", "TxORV_FILE_EXPORTFILE_TIP"), proposal,
                                         filterOf({isCode ? kCodeFiles : kFormFiles, kAnyFiles}));
    if (path.isEmpty() || !isStillOpen(project, module))
        return {};

    rememberFolderOf(path);
    QString reason;
    const FileResult result = project->exportModule(path, module, &reason);
    reportFileResult(result, FileOperation::Export, path, {}, reason);
    return result;
}

int KxOrvMainWinCmdHandler::insertFile(KxOrvCmdBase*)
{
    // The text goes into a code module, so an active form ends the command here.
    IKJSModuleCode* module = asCodeModule(editableModule());
    if (!module)
        return Handled;
    IKJSProject* project = module->project();
    const QString path = KxOrvMessageBox::getOpenFileName(m_mainWindow, orvTr("Insert File", "TxORV_INSERT_FILE_TIP"),
                                                          m_lastFolder, filterOf({kCodeFiles, kTextFiles, kAnyFiles}));
    if (path.isEmpty() || !isStillOpen(project, module))
        return Handled;

    rememberFolderOf(path);
    QString name;
    const FileResult result = project->insertFile(path, module, &name);
    reportFileResult(result, FileOperation::Insert, path, name);
    return Handled;
}

// Called before the host touches the file, so the folder is kept even if the operation then fails.
// For "C:/work/a.js" the last slash is at 7 and left(8) keeps "C:/work/"; a path without a slash
// gives -1 + 1 = 0 and empties the folder.
void KxOrvMainWinCmdHandler::rememberFolderOf(const QString& path)
{
    m_lastFolder = path.left(path.lastIndexOf('/') + 1);
}

void KxOrvMainWinCmdHandler::reportFileResult(FileResult result, FileOperation operation, const QString& path,
                                              const QString& name, const QString& reason)
{
    // The reason stands on its own, below the message.
    const auto warn = [this](const char* text, const char* key, const QString& subject, const QString& details = {}) {
        // The details are added after arg() has run, so a percent sign in the host's text is not
        // taken for a placeholder.
        const QString message = orvTr(text, key).arg(subject);
        KxOrvMessageBox::warning(m_mainWindow, editorTitle(), details.isEmpty() ? message : message + "\n\n" + details);
    };

    switch (result) {
    // Neither of these results shows a box here.
    case FileResult::Ok:
    case FileResult::IllegalName:
        break;
    case FileResult::NotFound:
        if (operation == FileOperation::Import)
            warn("ImportModule file not exist %1", "TxORV_FILE_IMPORTERRORWARNINGMSG_FILE", path);
        else if (operation == FileOperation::Insert)
            warn("File not exist %1", "TxORV_INSERT_FILE_EERRORWARNINGMSG_FILE", path);
        break;
    case FileResult::OpenFailed:
        warn("Open file failed %1", "TxORV_FILE_OPENFAILED", path, reason);
        break;
    case FileResult::NameInUse:
    case FileResult::FormNameInUse:
        if (operation == FileOperation::Import) {
            warn("%1 will not be loaded, Name is already in use", "TxORV_FILE_IMPORTERRORWARNINGMSG_REASON", name);
            if (const QString report = writeImportReport(path, name); !report.isEmpty())
                warn("Load Error, See Details in %1", "TxORV_FILE_IMPORTERRORWARNINGMSG_DETAILS", report);
        } else if (operation == FileOperation::Insert) {
            warn("The name %1 conflict with existing module or userform", "TxORV_INSERT_FILE_EERRORWARNINGMSG_NAME",
                 name);
        }
        break;
    case FileResult::BadContent:
        warn("%1 content error", "TxORV_FILE_FILECONTENTERROR", path);
        break;
    }
}

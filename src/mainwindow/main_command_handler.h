// Carries out the file, view, insert, debug, run, tool, window and help commands and decides their
// states. The dispatcher falls back to it for every command that the current pane does not take.
#pragma once

#include "framework/commands/command_handler.h"
#include "mainwindow/areas/drop_zone.h"

#include <QString>

#include <optional>

class IKJSModuleBase;
class IKJSProject;
class IKQAVEL;
class KxOrvMainWindow;
enum class FileResult;
enum class ModuleKind;

class KxOrvMainWinCmdHandler : public IKOrvCmdHandler
{
public:
    explicit KxOrvMainWinCmdHandler(KxOrvMainWindow* mainWindow);

    int execute(KxOrvCmdBase* cmd) override;
    int update(KxOrvCmdBase* cmd) override;
    /// Whether the command is one of the application's, which this handler carries out wherever the focus is, and not
    /// one that it leaves to the panes. Updates the command.
    bool isWindowCommand(KxOrvCmdBase* cmd);

    // The file commands, which answer as execute() does: only a cancelled export is not handled.
    int importModules(KxOrvCmdBase* cmd);
    int exportModule(KxOrvCmdBase* cmd = nullptr);
    int insertFile(KxOrvCmdBase* cmd);

private:
    enum class FileOperation { Import, Export, Insert };

    IKQAVEL* ide() const;
    IKJSProject* currentProject() const;
    IKJSModuleBase* activeModule() const;
    // The same two, but null while the project is closed to the editor.
    IKJSProject* editableProject() const;
    IKJSModuleBase* editableModule() const;
    // For after a modal box, during which the host may have closed it.
    bool isStillOpen(IKJSProject* project, IKJSModuleBase* module = nullptr) const;

    // Each group answers nothing for an id that is not its own.
    std::optional<int> executeProjectCommand(KxOrvCmdBase* cmd);
    std::optional<int> executeViewCommand(KxOrvCmdBase* cmd);
    std::optional<int> executeDebugCommand(KxOrvCmdBase* cmd);
    std::optional<int> executeWindowCommand(KxOrvCmdBase* cmd);
    std::optional<int> updateProjectCommand(KxOrvCmdBase* cmd) const;
    std::optional<int> updateDebugCommand(KxOrvCmdBase* cmd) const;
    std::optional<int> updateWindowCommand(KxOrvCmdBase* cmd) const;

    void save();
    void insertModule(ModuleKind kind);
    void removeModule();
    void showProjectProperties();
    int convertVbaCode();
    void showWatchDock();

    // main_command_handler_files.cpp
    // Answers nothing when the user cancels.
    std::optional<FileResult> exportToChosenFile(IKJSModuleBase* module);
    void rememberFolderOf(const QString& path);
    // `reason` is the host's account of a failure, in the system's words; it may be empty.
    void reportFileResult(FileResult result, FileOperation operation, const QString& path, const QString& name,
                          const QString& reason = {});

    // main_command_handler_windows.cpp
    void newSubWindow();
    void split(SplitDirection direction);
    void showRecentWindow(int entry);
    void createIndividualWindow();
    bool canOpenAnotherWindow() const;
    bool canCloseOthers() const;
    void updateRecentWindow(KxOrvCmdBase* cmd, int entry) const;

    QString m_lastFolder;
    KxOrvMainWindow* m_mainWindow;
};

/*
 * Runs the editor's menu commands for files, projects, windows and help as a user would, and
 * checks both the project and the files on disk. Commands that open dialogs block until they are
 * answered, so a ModalResponder is set up before the command is triggered and its recorded texts
 * are compared afterwards. Files live in temporary folders. Settings are written to one user file,
 * which cleanup removes after each case so that a switch turned on by one cannot reach the next.
 */
#include "area_helpers.h"
#include "framework/commands/command.h"
#include "framework/commands/command_manager.h"
#include "framework/menus/tool_bar_ui.h"
#include "host/document/code_document.h"
#include "host/runtime/product.h"
#include "host/shell/application.h"
#include "host/shell/main_window.h"
#include "mainwindow/import_report.h"
#include "support/modal.h"
#include "support/test_main.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// Chooses that path in a file dialog, or cancels it for none, and clicks the button in every other box.
std::function<void(QWidget*)> choose(const QString& path,
                                     QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok)
{
    // Captures by value, because the returned function is used after the arguments are gone.
    return [=](QWidget* window) {
        // Held as a QDialog because accept() is public there but protected in QFileDialog.
        QDialog* files = qobject_cast<QFileDialog*>(window);
        if (!files) {
            ModalResponder::click(window, button);
        } else if (path.isEmpty()) {
            files->reject();
        } else {
            // The line edit is found by the object name that Qt's own file dialog gives it, so
            // this depends on the dialog not being a native one.
            files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            files->accept();
        }
    };
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

// A file that cannot be opened reads as empty, so a comparison with an empty string also passes
// when there is no file at all.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Takes the place of the user's browser and file manager while it lives.
class Browser : public QObject
{
    Q_OBJECT

public:
    // Both schemes are redirected to open(), which Qt calls by name; that is why it must be
    // invokable.
    Browser()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    // QDesktopServices keeps a pointer to the handler, so the schemes must be released before the
    // object is gone.
    ~Browser() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void open(const QUrl& url) { opened.append(url); }

    QList<QUrl> opened;

private:
    // Used for both setting and unsetting, so the two stay in step. Catching file as well makes an
    // attempt to open a local path visible in the list instead of starting a program.
    static constexpr const char* kSchemes[] = {"https", "file"};
};

class MainCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(lumrt::lumcmc::userFile()); }

    // The answer goes to the question whether to export first, the file to the dialog that may
    // follow. The folder named missing does not exist, so writing there fails; an empty name
    // cancels the dialog. In both cases the module has to stay, as its code would otherwise be
    // lost.
    void removalNeedsASuccessfulExportOrNone_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("removed");
        QTest::newRow("exported") << int(QDialogButtonBox::Yes) << "Kept.js" << true;
        QTest::newRow("export failed") << int(QDialogButtonBox::Yes) << "missing/Kept.js" << false;
        QTest::newRow("export cancelled") << int(QDialogButtonBox::Yes) << "" << false;
        QTest::newRow("no export") << int(QDialogButtonBox::No) << "" << true;
        QTest::newRow("cancelled") << int(QDialogButtonBox::Cancel) << "" << false;
    }

    void removalNeedsASuccessfulExportOrNone()
    {
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(bool, removed);
        EditorFixture editor;
        const QTemporaryDir folder;
        Project& project = editor.addProject({"keep();"});
        // An empty name must stay empty, since choose() cancels on an empty path and joining it to
        // the folder would give a real one.
        const QString path = file.isEmpty() ? QString() : folder.filePath(file);

        const ModalResponder user(choose(path, QDialogButtonBox::StandardButton(answer)));
        QVERIFY(editor.trigger(cmdRemove));
        QCOMPARE(project.codeModules().isEmpty(), removed);
        // Content is expected just for the exported row. In the row without export the module is
        // gone too, but no file may have been written.
        QCOMPARE(readFile(folder.filePath("Kept.js")), removed && !file.isEmpty() ? "keep();" : "");
    }

    // Follows one file through the commands: import makes a module of it, insert adds the same
    // text to that module, and a second import fails because the name is taken. The module
    // therefore holds the text exactly twice.
    void importsAndInsertsFiles()
    {
        EditorFixture editor;
        const QTemporaryDir folder;
        const QString path = folder.filePath("Tools.js");
        writeFile(path, "tool();");
        Project& project = editor.addProject();
        const ModalResponder user(choose(path));

        QVERIFY(editor.trigger(cmdImportFile));
        QVERIFY(editor.trigger(cmdInsertFile));
        QCOMPARE(project.codeModules().first()->document()->toPlainText(), "tool();tool();");

        QVERIFY(editor.trigger(cmdImportFile));
        // The first three entries are passed over, in step with the three file choices made so
        // far; the two left are the messages of the failed import.
        QCOMPARE(user.texts().mid(3), QStringList({"Tools will not be loaded, Name is already in use",
                                                   "Load Error, See Details in " + folder.filePath("Tools.log")}));
        QCOMPARE(readFile(folder.filePath("Tools.log")), "UserForm or Module Name Tools is Duplicate");

        // Neither byte can occur in UTF-8 text, so the file must be refused with a message that
        // names its path.
        writeFile(path, "\xff\xfe");
        QVERIFY(editor.trigger(cmdInsertFile));
        QCOMPARE(user.lastText(), path + " content error");
    }

    void exportProposesTheModuleNameInTheLastFolder()
    {
        EditorFixture editor;
        const QTemporaryDir folder;
        writeFile(folder.filePath("Tools.js"), "tool();");
        Project& project = editor.addProject();
        QStringList proposals;
        // Serves both kinds of file dialog: an opening one gets the file to import, a saving one
        // has its proposal noted and is then cancelled, so nothing is exported. The list and the
        // folder are captured by reference and must be declared before the responder.
        const ModalResponder user([&](QWidget* window) {
            auto* files = qobject_cast<QFileDialog*>(window);
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            if (files->acceptMode() == QFileDialog::AcceptOpen) {
                name->setText(folder.filePath("Tools.js"));
                static_cast<QDialog*>(files)->accept();
            } else {
                // filePath() joins a bare name to the dialog's folder and returns an absolute name
                // unchanged, so the full path is noted whichever way the name was proposed.
                proposals.append(files->directory().filePath(name->text()));
                files->reject();
            }
        });

        // The import makes its folder the last one used. The form is then exported twice to show
        // that a cancelled export changes neither folder nor name; the code module gets its own
        // name and extension.
        QVERIFY(editor.trigger(cmdImportFile));
        editor.addForm()->activate();
        QVERIFY(editor.trigger(cmdExportFile));
        QVERIFY(editor.trigger(cmdExportFile));
        project.codeModules().last()->activate();
        QVERIFY(editor.trigger(cmdExportFile));
        QCOMPARE(proposals, QStringList({folder.filePath("UserForm1.uf"), folder.filePath("UserForm1.uf"),
                                         folder.filePath("Tools.js")}));
    }

    // The report's name comes from the imported content, not from the file's name, so it may hold
    // a relative path, an absolute one, or the name of an existing link. Each must still give a
    // plain file in the folder of the imported one, and precious.log, to which all three would
    // lead, must keep its content.
    void importReportIsAPlainFileBesideTheImportedOne()
    {
        const QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("in"));
        const QString imported = root.filePath("in/Form.uf");
        const QString precious = root.filePath("precious.log");
        writeFile(precious, "precious");
        QVERIFY(QFile::link(precious, root.filePath("in/Linked.log")));

        for (const QString& name : {QString("../precious"), root.filePath("precious"), QString("Linked")}) {
            const QFileInfo report(writeImportReport(imported, name));
            QVERIFY(report.isFile() && !report.isSymLink());
            QCOMPARE(report.absolutePath(), root.filePath("in"));
        }
        // Here the report would have the same path as the imported file itself, so nothing may be
        // written and the empty result says so.
        QCOMPARE(writeImportReport(precious, "precious"), "");
        QCOMPARE(readFile(precious), "precious");
    }

    void closedProjectIsNeitherChangedNorExported_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("unviewable") << false;
        QTest::newRow("locked") << true;
    }

    void closedProjectIsNeitherChangedNorExported()
    {
        QFETCH(bool, locked);
        EditorFixture editor;
        Project& project = editor.addProject({"secret();"});
        if (locked)
            *project.protection() = {"Project", {}, {}, "0123", 0, true};
        else
            project.setViewable(false);
        const ModalResponder user(choose({}, QDialogButtonBox::No));

        // The commands are also executed through the manager although they are disabled, since a
        // disabled menu entry does not by itself stop a direct call. The responder would answer
        // any box that appeared, and the count of 0 shows there was none.
        for (const int id : {cmdSave, cmdImportFile, cmdExportFile, cmdRemove, cmdInsertModule, cmdInsertFile}) {
            QVERIFY2(!editor.command(id)->isEnabled(), qPrintable(QString::number(id)));
            editor.window()->cmdMgr()->execute(editor.command(id));
        }
        QCOMPARE(user.count(), 0);
        QCOMPARE(project.codeModules().size(), 1);

        if (!locked) {
            QVERIFY(editor.trigger(cmdProjectProperty));
            QCOMPARE(user.texts(), QStringList{"Project is unviewable"});
        }
    }

    // Entries run from the newest window to the oldest. Seven tabs leave entry 8 hidden; the form
    // becomes number 1 and pushes Module1 down to 8. A ninth window no longer fits, and that is
    // when the entry for the other windows appears.
    void windowMenuListsTheNewestWindows()
    {
        EditorFixture editor;
        const auto subs = openTabs(editor, 7);
        QVERIFY(!editor.command(cmdRecentWindow8)->isVisible());
        editor.addForm();
        QCOMPARE(editor.command(cmdRecentWindow1)->text(), "1 Project (Document1) - UserForm1 (Forms)");
        QCOMPARE(editor.command(cmdRecentWindow8)->text(), "8 Project (Document1) - Module1 (Sources)");
        QVERIFY(!editor.command(cmdOtherSubWindows)->isVisible() && !editor.command(cmdSplitUp)->isEnabled());

        QVERIFY(editor.trigger(cmdRecentWindow8));
        QVERIFY(subs[0]->isVisible());
        QVERIFY(editor.trigger(cmdNewSubWindow));
        QVERIFY(editor.command(cmdOtherSubWindows)->isVisible());
    }

    // Without the switch the command is not even registered, so the lookup gives null. Commands
    // are set up with the window, hence the restart after the setting is written.
    void conversionNeedsItsSwitch()
    {
        EditorFixture editor;
        QVERIFY(!editor.window()->cmdMgr()->getCmd(cmdVba2Js));
        // The temporary QSettings object writes its file when it is destroyed at the end of the
        // statement, so the restart already finds the value.
        QSettings(lumrt::lumcmc::userFile(), QSettings::IniFormat).setValue("Support/VBA2JSAbility", "true");
        editor.restart();
        editor.addProject();

        const ModalResponder user(QDialogButtonBox::No);
        QCOMPARE(editor.window()->cmdMgr()->execute(editor.command(cmdVba2Js)), E_FAIL); // the workbench's answer
        QCOMPARE(user.texts(), QStringList{"Delete VBA Code?"});
    }

    // The address is changed between key presses without a restart, so it has to be read anew for
    // each request. Of a local file, an empty address and a web address, just the last may reach
    // the browser.
    void helpOpensOnlyAWebAddress()
    {
        EditorFixture editor;
        Browser browser;
        for (const QString address : {"file:///bin/sh", "", "https://example.org/help"}) {
            QSettings(lumrt::lumcmc::userFile(), QSettings::IniFormat).setValue("OrvHelpDocs/url", address);
            QTest::keyClick(editor.window(), Qt::Key_F1);
        }
        QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://example.org/help")});
    }

    void assistantIsOfferedByItsApplicationOnly()
    {
        // The host window must be made current before the editor window is built, because the new
        // window picks its assistant by the application it finds then.
        const auto start = [](KxMainWindow& hostWindow, Ide& ide) {
            KxApplication::instance()->setCurrentMainWindow(&hostWindow);
            return std::make_unique<KxOrvMainWindow>(&ide);
        };
        EditorFixture editor;
        KxMainWindow hostWindow;
        const QSignalSpy triggered(hostWindow.commands()->addCommand("VuDoZodoZudodu"), &KCommand::triggered);
        // This window lives until the end of the statement, so the one built after the setting is
        // changed starts afresh.
        QVERIFY(!start(hostWindow, editor.ide())->cmdMgr()->toolBar(toolBarAssistant));

        QSettings(lumrt::lumcmc::userFile(), QSettings::IniFormat).setValue("Product/appName", "nu");
        const auto window = start(hostWindow, editor.ide());
        QCOMPARE(window->toolBarArea(window->cmdMgr()->toolBar(toolBarAssistant)), Qt::TopToolBarArea);
        // Running the editor's command must trigger the host window's command once; the spy
        // watches that command, not the editor's own.
        window->cmdMgr()->execute(window->cmdMgr()->getCmd(cmdAiCodeAssist));
        QCOMPARE(triggered.count(), 1);
    }
};

ORV_TEST(MainCommandsTest)
#include "main_commands_test.moc"

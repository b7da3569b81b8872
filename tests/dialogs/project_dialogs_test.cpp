/*
 * Checks the project property dialog, which sets name, lock and password, and the password dialog,
 * which opens a locked project. The tests type into the fields through a DialogDriver, accept, and
 * then compare the project's name, lock flag and password digest. Accepted input closes the dialog
 * and makes run() return false; refused input leaves it open, brings up a message and makes run()
 * return true.
 */
#include "dialogs/dialog_driver.h"
#include "model/project.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// What the project stores for the password abc. Assigning it directly gives a project a password
// without going through the dialog first.
const QByteArray digestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Fills the two fields separately, so that a test can also enter a confirmation that differs.
void typePasswords(const DialogDriver& driver, const QString& password, const QString& confirmation)
{
    retype(driver.find<QLineEdit>("LEPwd"), password);
    retype(driver.find<QLineEdit>("LEConfirmPwd"), confirmation);
}

} // namespace

class ProjectDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void storesTheNameAndTheLock()
    {
        DialogDriver driver;
        IKJSProject* project = &driver.addProject({""});
        const auto steps = [&] {
            // The blanks around the name are there to be trimmed: the project ends up as Report.
            retype(driver.find<QLineEdit>("LEProjectName"), "  Report ");
            driver.find<QCheckBox>("CBLockProject")->click();
            typePasswords(driver, "abc", "abc");
            driver.ok();
        };
        QVERIFY(!driver.run(dlgProjectProperty, steps, project));
        QCOMPARE(fromWide(project->projectName()), "Report");
        QCOMPARE(project->protection()->digest, digestOfAbc);
        // Locking does not shut out the session that set the password; the project stays open to
        // the editor.
        QVERIFY(project->protection()->lock && isOpenToEditor(project));
    }

    void refusedInputChangesNothing()
    {
        struct Case
        {
            // The message is the expected start of the box text, and tab is the page that holds
            // the offending field.
            QString name, password, confirmation, message;
            int tab;
        };
        const Case cases[] = {
            {"a:b", "x", "x", "Not a legal object name", 0},
            {"Good", "x", "X", "The passwords you typed do not match.", 1},
            {"Good", "", "", "Invalid Password", 1},
        };
        DialogDriver driver;
        IKJSProject* project = &driver.addProject();
        const QString name = fromWide(project->projectName());
        for (const Case& input : cases) {
            const auto steps = [&] {
                retype(driver.find<QLineEdit>("LEProjectName"), input.name);
                driver.find<QCheckBox>("CBLockProject")->click();
                typePasswords(driver, input.password, input.confirmation);
                // Brings the other tab to the front, 1 for a case that expects 0 and the reverse,
                // so that the dialog itself has to switch to the field at fault.
                driver.find<QTabWidget>()->setCurrentIndex(1 - input.tab);
                driver.ok();
                QCOMPARE(driver.find<QTabWidget>()->currentIndex(), input.tab);
            };
            QVERIFY(driver.run(dlgProjectProperty, steps, project));
            // value(0) yields an empty string if no box appeared, so the check fails instead of
            // reading past the end of the list.
            QVERIFY(driver.boxTexts.value(0).startsWith(input.message));
            QCOMPARE(fromWide(project->projectName()), name);
            QVERIFY(!project->protection()->lock && project->protection()->digest.isEmpty());
        }
    }

    void onlyYesClearsThePassword()
    {
        DialogDriver driver;
        IKJSProject* project = &driver.addProject();
        project->protection()->digest = digestOfAbc;
        // Accepting with empty password fields while a digest is stored brings up the question.
        // Yes has to come last, because it removes the digest that the other rounds need.
        for (auto answer : {QDialogButtonBox::No, QDialogButtonBox::NoButton, QDialogButtonBox::Yes}) {
            driver.boxAnswer = answer;
            driver.run(
                dlgProjectProperty, [&] { driver.ok(); }, project);
            QCOMPARE(driver.boxTexts, {"Confirm clear password?"});
            QCOMPARE(project->protection()->digest.isEmpty(), answer == QDialogButtonBox::Yes);
        }
    }

    // Looks at the project while the question is still on screen, and in the second round destroys
    // the dialog at that moment.
    void theProjectIsStoredBeforeThePasswordIsClearedOrKept()
    {
        DialogDriver driver;
        Project& project = driver.addProject();
        driver.boxAnswer = QDialogButtonBox::No;
        for (const bool dialogGoes : {false, true}) {
            // Both rounds start with a password and an unmodified project, so the modified flag
            // seen later must come from this run.
            project.protection()->digest = digestOfAbc;
            project.setModified(false);
            const QString name = dialogGoes ? "Gone" : "Stays";
            QString nameWhileAsked;
            bool modifiedWhileAsked = false;
            // The values are only recorded here and compared after run(), when the box is gone.
            driver.whileBoxShows = [&] {
                nameWhileAsked = fromWide(project.projectName());
                modifiedWhileAsked = project.isModified();
                // Once the question returns, the code behind OK has to manage without the dialog.
                // The new name must still be in place and the password kept.
                if (dialogGoes)
                    delete driver.dialog();
            };
            const auto steps = [&] {
                retype(driver.find<QLineEdit>("LEProjectName"), name);
                driver.ok();
            };
            driver.run(dlgProjectProperty, steps, &project);
            QCOMPARE(driver.boxTexts, {"Confirm clear password?"});
            QCOMPARE(nameWhileAsked, name);
            QVERIFY(modifiedWhileAsked);
            QCOMPARE(fromWide(project.projectName()), name);
            QCOMPARE(project.protection()->digest, digestOfAbc);
        }
    }

    void onlyTheRightPasswordUnlocks()
    {
        DialogDriver driver;
        IKJSProject* project = &driver.addProject();
        project->protection()->digest = digestOfAbc;
        project->protection()->lock = true;
        // The empty password and the one with wrong case are refused and leave the dialog open.
        // The right one comes last because it opens the project, after which a refusal could no
        // longer be tested.
        for (const QString password : {"", "Abc", "abc"}) {
            const auto steps = [&] {
                retype(driver.find<QLineEdit>(), password);
                driver.ok();
            };
            const bool right = password == "abc";
            QCOMPARE(driver.run(dlgProjectPassword, steps, project), !right);
            QCOMPARE(driver.boxTexts.contains("Invalid Password"), !right);
            QCOMPARE(isOpenToEditor(project), right);
        }
    }
};

ORV_TEST(ProjectDialogsTest)
#include "project_dialogs_test.moc"

/*
 * Plays a user's steps in the macro dialog to check how macros are listed, which buttons a typed
 * name enables and what Return does; one test calls the naming function directly. Each test sets
 * up its own projects or modules through a new DialogDriver, and the steps given to run() execute
 * while the dialog is open. Requests to run a macro are caught at the main window, so the tests
 * see them without the window handling them.
 */
#include "dialogs/dialog_driver.h"
#include "dialogs/macro_names.h"
#include "host/shell/application.h"
#include "mainwindow/events.h"
#include "model/project.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QStringList listed(const DialogDriver& driver)
{
    QStringList texts;
    const auto* list = driver.find<QListWidget>();
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

/// The buttons that can be pressed after typing the name.
QString enabledFor(const DialogDriver& driver, const QString& name)
{
    retype(driver.find<QLineEdit>(), name);
    QStringList names;
    // The names come in the order in which findChildren() meets the buttons, and the expected
    // strings rely on it. The typed name stays in the field afterwards.
    for (const QPushButton* button : driver.dialog()->findChildren<QPushButton*>()) {
        if (button->isEnabled() && button->isVisible())
            names << button->property("qtspyName").toString();
    }
    return names.join(' ');
}

/// Takes the requests to run a macro before the main window gets them.
struct RunRequests : QObject
{
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != static_cast<QEvent::Type>(evtRunMacroFunction))
            return false;
        names << fromWide(static_cast<KEventArg1<IKJSFunction*>*>(event)->argument()->name());
        // Once a request has arrived during a modal dialog, later ones cannot clear the flag.
        whileModal |= KxApplication::instance()->isModal();
        // Ends the event here, so the main window does not act on it.
        return true;
    }

    QStringList names;
    bool whileModal = false;
};

} // namespace

class MacroDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void qualifiesNamesOnlyWhereNeeded()
    {
        DialogDriver driver;
        const QString other = documentName(driver.addProject({"function Main() {}"}).hostDocument());
        driver.addProject({"function Main() {}\nfunction Solo() {}\nfunction Helper(a) {}", "function Main() {}"});
        driver.run(dlgMacro, [&] {
            // Only the project added last is listed at first. Helper is left out because it takes
            // a parameter, and Solo needs no module name because it occurs once.
            QCOMPARE(listed(driver), QStringList({"Module1.Main", "Solo", "Module2.Main"}));
            // The first entry lists all projects, which brings in the other Main with its
            // document's name in front.
            driver.find<QComboBox>()->setCurrentIndex(0);
            QCOMPARE(listed(driver), QStringList({other + "!Main", "Module1.Main", "Solo", "Module2.Main"}));
        });
    }

    void qualifiesARepeatedName_data()
    {
        // For each Main in list order, the module that holds it: 'a', 'b', or '-' for none.
        QTest::addColumn<QString>("modules");
        QTest::addColumn<bool>("allProjects");
        QTest::addColumn<bool>("qualified");
        QTest::newRow("once") << "a" << true << false;
        QTest::newRow("two modules") << "ab" << false << true;
        QTest::newRow("two modules, all projects") << "ab" << true << true;
        // A repeat within one module is qualified only when all projects are listed.
        QTest::newRow("one module") << "aa" << false << false;
        QTest::newRow("one module, all projects") << "aa" << true << true;
        // These two rows differ only in order: the repeated name stays plain when the entry with a
        // module comes first, and is qualified when it comes second.
        QTest::newRow("again without a module, all projects") << "a-" << true << false;
        QTest::newRow("first without a module, all projects") << "-a" << true << true;
    }

    void qualifiesARepeatedName()
    {
        QFETCH(QString, modules);
        QFETCH(bool, allProjects);
        DialogDriver driver;
        const QHash<QChar, IKJSModuleBase*> held = {
            {'a', driver.addModule()}, {'b', driver.addModule()}, {'-', nullptr}};
        // Solo occurs once in every row and so must never be qualified. The row "ab" gives Solo in
        // a, Main in a and Main in b.
        QVector<KMacroEntry> macros = {{"Solo", held['a']}};
        for (const QChar module : modules)
            macros.append({"Main", held[module]});
        const auto listing = allProjects ? KMacroListing::AllProjects : KMacroListing::OneProject;
        QTEST(qualifiedMacroNames(macros, listing).contains("Main"), "qualified");
        QVERIFY(!qualifiedMacroNames(macros, listing).contains("Solo"));
    }

    void runsTheTypedMacroOnceTheDialogHasGone()
    {
        DialogDriver driver;
        driver.addProject({"function First() {}\nfunction Second() {}"});
        RunRequests requests;
        // Installed before the dialog opens, so that a request sent too early is caught as well.
        driver.window()->installEventFilter(&requests);
        driver.run(dlgMacro, [&] {
            // Selects First, so that running Second shows that the typed name wins over the
            // earlier selection.
            driver.find<QListWidget>()->setCurrentRow(0);
            // Case counts: "second" matches no macro and can only be created, while "Second" can
            // be run or edited.
            QCOMPARE(enabledFor(driver, "second"), "Cancel Create");
            QCOMPARE(enabledFor(driver, "Second"), "Run Cancel Edit");
            QTest::keyClick(driver.find<QLineEdit>(), Qt::Key_Return);
            // Gives a request that was posted too early the chance to arrive before the steps end,
            // where whileModal would record it.
            QCoreApplication::processEvents();
        });
        // The request may arrive only after run() has returned, so this waits for it.
        QTRY_COMPARE(requests.names, QStringList("Second"));
        QVERIFY(!requests.whileModal);
    }

    void createsOnlyALegalName()
    {
        DialogDriver driver;
        const CodeModule* module = driver.addModule();
        // Both rounds use the same module. The first must leave its text without the name and show
        // the message; the second must add the name without that message.
        for (const QString name : {"not legal", "Fresh"}) {
            driver.run(dlgMacro, [&] {
                retype(driver.find<QLineEdit>(), name);
                QTest::keyClick(driver.find<QLineEdit>(), Qt::Key_Return);
            });
            QCOMPARE(module->text().contains(name), name == "Fresh");
            QCOMPARE(driver.boxTexts.contains("Invalid procedure name."), name != "Fresh");
        }
    }

    void aLockedProjectCanOnlyBeRun()
    {
        DialogDriver driver;
        ProjectProtection* protection = driver.addProject({"function Secret() {}"}).protection();
        protection->lock = true;
        protection->digest = "digest";
        driver.run(dlgMacro, [&] {
            // An unlocked project would offer Edit for a known macro and Create for a new name;
            // here both are missing.
            QCOMPARE(enabledFor(driver, "Secret"), "Run Cancel");
            QCOMPARE(enabledFor(driver, "Fresh"), "Cancel");
        });
    }
};

ORV_TEST(MacroDialogTest)
#include "macro_dialog_test.moc"

/*
 * Compares the names that a user reads in the main window with and without a translation.
 * shownNames reads eight texts from a window in a fixed order, and both tests list their expected
 * words in that order. The second test sets the default locale before it builds its window and
 * expects the bare source identifiers there.
 */
#include "formdesigner/properties/property_editor.h"
#include "formdesigner/tool_box_widget.h"
#include "mainwindow/dock_widget.h"
#include "support/test_main.h"
#include "toolwindows/find/find_fixture.h"
#include "toolwindows/find/find_result_widget.h"

#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The names that the editor's own identifiers stand for: dock titles, the property editor's tabs and columns.
QStringList shownNames(const KxOrvMainWindow* window)
{
    const auto* tabs = window->propertyEditor()->findChild<QTabWidget*>("tabWidget");
    const QTreeWidgetItem* header =
        window->propertyEditor()->findChild<QTreeWidget*>("alphaOrderTreeWidget")->headerItem();
    return {window->toolBox()->windowTitle(),
            window->propertyEditor()->windowTitle(),
            window->stackDock()->windowTitle(),
            window->findResultDock()->windowTitle(),
            tabs->tabText(0),
            tabs->tabText(1),
            header->text(0),
            header->text(1)};
}

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheShippedEnglishWords()
    {
        FindFixture f;
        f.addModule("x");
        QCOMPARE(shownNames(f.window()), QStringList({"Toolbox", "Properties", "Call Stack", "Find Results",
                                                      "Alphabetic", "Categorized", "Property", "Value"}));

        f.openFind("x");
        QStringList scopes;
        for (int i = 0; i < f.scopeBox()->count(); ++i)
            scopes << f.scopeBox()->itemText(i);
        QCOMPARE(scopes, QStringList({"Current Module", "Current Project", "All Projects"}));
        // The option menu names each command by what comes before the first blank of its text.
        QStringList options;
        // The text after a tab is the shortcut, which is cut off; a text without a tab stays
        // whole.
        for (const QAction* action : f.control<QMenu>("FindOptionMenu")->actions())
            options << action->text().section('\t', 0, 0);
        // The no-break spaces count: with ordinary blanks, all three commands would be named Find.
        QCOMPARE(options, QStringList({"Find\u00a0Next", "Find\u00a0Previous", "Find\u00a0All"}));

        f.findAll();
        const QStringList lines = f.window()->findResultWidget()->toPlainText().split('\n');
        // The first line repeats the searched text and the scope, and the last one sums up; the
        // matches in between are left unchecked.
        QCOMPARE(lines.first(), "Find All \"x\", \"Current Module\"");
        QCOMPARE(lines.last(), "Matching lines: 1  Matching modules: 1");
    }

    void showsTheSourceTextsOfALanguageWithoutTranslation()
    {
        // The old locale is captured before the next line changes it, and comes back even when a
        // failed comparison leaves the function early.
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale("de_AT"));
        EditorFixture f;
        QCOMPARE(shownNames(f.window()), QStringList({"ToolBoxTitle", "PropertyEditorTitle", "Stack", "FindResult",
                                                      "OrderAlpha", "OrderCategory", "HeaderItem", "HeaderValue"}));
    }
};

ORV_TEST(TranslationTest)
#include "translation_test.moc"

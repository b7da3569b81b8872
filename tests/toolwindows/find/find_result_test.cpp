/*
 * Checks the pane that lists the hits of a Find All: its text, the way from a line back to the
 * match in the code, and the keys and commands used in it. ResultFixture opens a project of two
 * modules, searches it for "ab" and leaves the finished listing to the test. Pane lines count from
 * 0 with the heading, so 1 and 2 belong to Module1, 3 to Module2, and 4 holds the totals.
 */
#include "find_fixture.h"

#include "support/modal.h"
#include "support/test_main.h"
#include "toolwindows/find/find_result_widget.h"

#include <QClipboard>
#include <QTextBlock>

namespace {

class ResultFixture : public FindFixture
{
public:
    // The first module has matches at 0-2, 3-5 and 10-12, the second has one at 3-5. Two of the
    // four share a line, so a listing by matches would differ from one by lines.
    ResultFixture()
        : project(addProject({"ab ab\n-\n- ab", "-- ab"}))
    {
        project.setName(toWide(QStringLiteral("P")));
        openFind("ab");
        chooseScope(KxOrvFindReplaceMgr::CurrentProject);
        findAll();
        QCoreApplication::processEvents();
    }

    KxOrvFindResultWidget* pane() const { return window()->findResultWidget(); }
    QPoint pointOnLine(int line) const
    {
        return pane()->cursorRect(QTextCursor(pane()->document()->findBlockByNumber(line))).center() + QPoint(20, 0);
    }
    void clickLine(int line, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(pane()->viewport(), button, {}, pointOnLine(line));
    }

    Project& project;
};

} // namespace

class FindResultTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEachLineOnce()
    {
        ResultFixture f;
        QCOMPARE(f.pane()->toPlainText(), "Find All \"ab\", \"Current Project\"\n"
                                          "  P - Module1(1)\tab ab\n"
                                          "  P - Module1(3)\t- ab\n"
                                          "  P - Module2(1)\t-- ab\n"
                                          "Matching lines: 3  Matching modules: 2");
    }

    void showsTheFindTextAsTyped()
    {
        // Both %1 and <b> are text that arg() or rich text would swallow, so the pane must show
        // them unchanged.
        FindFixture f;
        f.addModule("%1 <b>%2");
        ModalResponder messages;
        f.openFind("%1 <b>%2");
        f.click("CaseSensitive");
        f.findAll();
        const QStringList lines = f.window()->findResultWidget()->toPlainText().split('\n');
        QCOMPARE(lines.first(), "Find All \"%1 <b>%2\", Match Case, \"Current Module\"");
        QVERIFY(lines.at(1).endsWith("(1)\t%1 <b>%2"));
    }

    void leadsToMatchesAfterEditsAndNowhereOnceTheModuleIsGone()
    {
        ResultFixture f;
        // Six characters go in above the match, which moves from 3-5 to 9-11, and the listed line
        // must follow it.
        KTextCursor(f.project.codeModules()[1]->document()).insertText("above\n");
        f.clickLine(3);
        QCOMPARE(f.selection(), "Module2 9-11");
        QVERIFY(f.pane()->hasFocus());

        QTest::mouseDClick(f.pane()->viewport(), Qt::LeftButton, {}, f.pointOnLine(3));
        QVERIFY(f.edit()->hasFocus());

        f.project.codeModules()[1]->remove();
        f.clickLine(2);
        f.clickLine(3);
        QCOMPARE(f.selection(), "Module1 10-12");
        QCOMPARE(f.pane()->extraSelections().first().cursor.blockNumber(), 3);
    }

    void walksRoundTheResults()
    {
        ResultFixture f;
        // Previous wraps to the last listed line and next wraps back. The third step goes from 0-2
        // to 10-12, past 3-5, because the walk goes by lines and not by matches.
        const QVector<QPair<CommandId, const char*>> steps{{cmdFindResultGotoPrevious, "Module2 3-5"},
                                                           {cmdFindResultGotoNext, "Module1 0-2"},
                                                           {cmdFindResultGotoNext, "Module1 10-12"}};
        for (const auto& [command, expected] : steps) {
            f.pane()->setFocus();
            QVERIFY(f.trigger(command));
            QCOMPARE(f.selection(), expected);
            QVERIFY(f.edit()->hasFocus());
        }
    }

    void changesOnlyByItsCommands()
    {
        ResultFixture f;
        const QString listing = f.pane()->toPlainText();
        f.clickLine(1);
        // With no text selected the copy takes the whole line, leading blanks and tab included.
        f.press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), "  P - Module1(1)\tab ab");
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab})
            f.press(key);
        f.press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.pane()->toPlainText(), listing);

        // The right button chooses a line without opening it; the next line keeps its own match.
        f.clickLine(2, Qt::RightButton);
        QCOMPARE(f.selection(), "Module1 0-2");
        QVERIFY(f.trigger(cmdClear));
        QCOMPARE(f.pane()->blockCount(), 4);
        QVERIFY(f.trigger(cmdFindResultGoto));
        QCOMPARE(f.selection(), "Module2 3-5");
        f.clickLine(1);
        QCOMPARE(f.selection(), "Module1 0-2");

        f.clickLine(0);
        QVERIFY(f.trigger(cmdClear));
        QVERIFY(!f.pane()->hasText());
    }
};

ORV_TEST(FindResultTest)
#include "find_result_test.moc"

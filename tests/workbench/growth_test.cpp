/*
 * Repeats a piece of work in one editor many times and fails if the heap or the number of objects
 * under the main window keeps growing. Each test hands a single round to checkGrowth(), which runs
 * a first batch, measures, runs a longer batch and measures again. Rounds are followed by settle()
 * and batches by awaitRetired(), so that objects merely waiting to be deleted are not taken for
 * growth.
 */
#include "support/editor_fixture.h"
#include "support/stops.h"
#include "support/test_main.h"

#include "editor/code_edit.h"
#include "host/document/text_block.h"
#include "host/runtime/dirs.h"

#include <malloc.h>

namespace {

// These rounds come before the first measurement, so caches and other things made once are not
// counted.
constexpr int kFirstRounds = 20;
constexpr int kRounds = 200;
// Over 200 rounds this allows 25 kB a round on average.
constexpr qint64 kAllowedBytes = 5'000'000;

// Counts only blocks in use, not freed memory that the allocator holds on to. Large blocks are
// mapped separately and appear only in hblkhd, so both numbers are needed.
qint64 heapBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
}

} // namespace

class GrowthTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_editor;

    /// Lets the windows paint, and then lets go of all that waits for the event loop to be deleted.
    void settle()
    {
        QEventLoop loop;
        // The call is queued, so the loop first handles the events that were posted before it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        // A nested loop leaves alone the deferred deletions that were asked for outside it, so
        // they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The host keeps removed objects for a while, and then frees them all at once.
    void awaitRetired()
    {
        // The marker is moved to the host, which then holds the only strong reference. Once the
        // weak one expires, the host has freed its retired objects.
        auto marker = std::make_shared<int>();
        const std::weak_ptr<int> watch = marker;
        m_editor->ide().retire(std::move(marker));
        QTRY_VERIFY_WITH_TIMEOUT(watch.expired(), 60'000);
        settle();
    }

    // A failed QVERIFY in a round only leaves that lambda, so the loop has to ask whether the test
    // has failed.
    void repeat(int rounds, const std::function<void()>& round)
    {
        for (int done = 0; done < rounds && !QTest::currentTestFailed(); ++done) {
            round();
            settle();
        }
        awaitRetired();
    }

    void checkGrowth(const std::function<void()>& round)
    {
        const auto objectCount = [this] { return m_editor->window()->findChildren<QObject*>().size(); };
        repeat(kFirstRounds, round);
        const int objects = objectCount();
        const qint64 before = heapBytes();
        repeat(kRounds, round);
        const qint64 growth = heapBytes() - before;
        qInfo("%d rounds added %lld kB", kRounds, growth / 1000);
        QVERIFY(growth < kAllowedBytes);
        // One small object left behind in each round would pass the limit above.
        QVERIFY(objectCount() - objects < kRounds);
    }

private slots:
    void initTestCase()
    {
#ifdef __SANITIZE_ADDRESS__
        // A skip in initTestCase() skips all tests of the class. mallinfo2() would not see what
        // the sanitizer's allocator hands out.
        QSKIP("AddressSanitizer has a heap of its own");
#endif
    }

    void init()
    {
        m_editor = std::make_unique<EditorFixture>();
    }
    void cleanup()
    {
        m_editor.reset();
    }

    void modulesComeAndGo()
    {
        // 300 times 52 characters take about 31 kB as UTF-16. One copy of the text kept in each
        // round would add 6.2 MB and break the limit.
        const QString code = QStringLiteral("function f(a) {\n\treturn [a, 'text', 1.5]; // note\n}\n").repeated(300);
        checkGrowth([&] {
            CodeModule* module = m_editor->addModule(code);
            QTest::keyClicks(m_editor->edit(), "1;");
            settle();
            QVERIFY(m_editor->trigger(cmdTabClose));
            // The tab is opened again, so the module is removed while it is shown.
            m_editor->show(module);
            module->remove();
        });
    }

    void documentsWithFormsComeAndGo()
    {
        const QString example = lumrt::dirs::resources("examples") + "/Example.zdoc";
        checkGrowth([&] {
            Document* document = m_editor->workbench().actions().open(example);
            FormModule* form = document->project().formModules().first();
            form->window()->setVisible(true);
            form->openFollowUp();
            settle();
            QVERIFY(m_editor->trigger(cmdTabClose));
            m_editor->ide().closeDocument(document);
        });
    }

    void debugRunsComeAndGo()
    {
        Project& project = m_editor->addProject(
            {"function main() {\n\tconst item = {list: [1, 2]};\n\tconsole.log(item);\n\treturn item;\n}"});
        // Blocks count from 0, so this is the console.log line, where item already has its value.
        project.codeModules().first()->document()->findBlockByNumber(2).setBreakPoint(BreakPointStatus::Enabled, true,
                                                                                      {});
        checkGrowth([&] {
            // The first stop is at the breakpoint. Stepping over leads to the second, from which
            // the run goes on to its end.
            const StopScript stops(m_editor->debugger(), {[&] {
                                                              m_editor->trigger(cmdViewLocalsWindow);
                                                              settle();
                                                              m_editor->trigger(cmdStepOver);
                                                          },
                                                          [&] { m_editor->trigger(cmdRunMacro); }});
            QVERIFY(m_editor->debugger().runFunction(project, "main"));
            QVERIFY(stops.isDone());
        });
    }
};

ORV_TEST(GrowthTest)
#include "growth_test.moc"

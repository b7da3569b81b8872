#include "support/editor_fixture.h"
#include "support/test_main.h"

#include "host/controls/form.h"
#include "model/document_file.h"
#include "toolwindows/project/project_explore_widget.h"
#include "toolwindows/project/tree_view.h"

#include <QTemporaryDir>

#include <time.h>

namespace {

constexpr int kFewModules = 500;
constexpr int kGrowth = 4;
constexpr int kTries = 3;
/// A step in proportion to the modules gives kGrowth; one that walks all modules for each module gives its square.
constexpr double kAllowedRatio = 1.5 * kGrowth;
/// Every so many modules, one is a form.
constexpr int kFormEvery = 50;
/// Enough new modules that their names, not the windows they open, decide the time.
constexpr int kInserts = 10;

/// The processor time of this thread, in which the editor and the workbench do all their work; other programs on the
/// machine hardly change it.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void settle()
{
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

class LargeDocumentTest;
/// One step of working with the document: it answers the processor time that the step took.
using Measure = double (LargeDocumentTest::*)(EditorFixture&, const QString&, int);
Q_DECLARE_METATYPE(Measure)

class LargeDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString writeDocument(int moduleCount)
    {
        ProjectData project;
        for (int number = 1; number <= moduleCount; ++number) {
            const QString name = QStringLiteral("Module%1").arg(number);
            const bool isForm = number % kFormEvery == 0;
            if (isForm)
                project.modules.append({name, ModuleKind::Form, KJsForm(name).toXml()});
            else
                project.modules.append({name, ModuleKind::Code, QStringLiteral("let n%1 = %1;").arg(number)});
        }
        const QString path = m_folder.filePath(QStringLiteral("%1.zdoc").arg(moduleCount));
        QString error;
        return DocumentFile::write(path, project, &error) ? path : QString();
    }

    KTreeView* tree(EditorFixture& editor) const { return editor.window()->projectWidget()->treeView(); }

    /// Opens the document and checks that its tree is laid out with the first module current.
    Document* open(EditorFixture& editor, const QString& path, int moduleCount)
    {
        Document* document = editor.workbench().actions().open(path);
        settle();
        const QModelIndex current = tree(editor)->currentIndex();
        [&] {
            QVERIFY(document);
            QCOMPARE(current.data().toString(), "Module1");
            QCOMPARE(tree(editor)->model()->rowCount(current.parent()), moduleCount - moduleCount / kFormEvery);
            QVERIFY(tree(editor)->visualRect(current).isValid());
        }();
        return document;
    }

    void close(EditorFixture& editor, Document* document)
    {
        editor.ide().closeDocument(document);
        settle();
    }

    /// From reading the file until the tree is laid out and the window has handled what the opening left it.
    double openingSeconds(EditorFixture& editor, const QString& path, int moduleCount)
    {
        const double start = threadSeconds();
        Document* document = open(editor, path, moduleCount);
        const double seconds = threadSeconds() - start;
        close(editor, document);
        return seconds;
    }

    /// Until the tree has let go of every node and the window has handled what the closing left it.
    double closingSeconds(EditorFixture& editor, const QString& path, int moduleCount)
    {
        Document* document = open(editor, path, moduleCount);
        const double start = threadSeconds();
        close(editor, document);
        const double seconds = threadSeconds() - start;
        [&] {
            QCOMPARE(tree(editor)->model()->rowCount(), 0);
            QVERIFY(!tree(editor)->currentIndex().isValid());
        }();
        return seconds;
    }

    /// A few modules, each inserted as the menu does it and shown, under the first free names.
    double insertingSeconds(EditorFixture& editor, const QString& path, int moduleCount)
    {
        Document* document = open(editor, path, moduleCount);
        tree(editor)->setFocus();
        const double start = threadSeconds();
        for (int insert = 1; insert <= kInserts && !QTest::currentTestFailed(); ++insert) {
            [&] {
                QVERIFY(editor.trigger(cmdInsertModule));
                settle();
                QCOMPARE(tree(editor)->currentIndex().data().toString(),
                         QStringLiteral("Module%1").arg(moduleCount + insert));
            }();
        }
        const double seconds = threadSeconds() - start;
        close(editor, document);
        return seconds;
    }

private slots:
    void stepsTakeTimeInProportionToTheModules_data()
    {
        QTest::addColumn<Measure>("measure");
        QTest::addColumn<int>("fewModules");
        QTest::newRow("opening") << &LargeDocumentTest::openingSeconds << kFewModules;
        // Each module that goes costs much in itself, so only larger numbers show a walk over all of them.
        QTest::newRow("closing") << &LargeDocumentTest::closingSeconds << 4 * kFewModules;
        QTest::newRow("inserting") << &LargeDocumentTest::insertingSeconds << kFewModules;
    }

    void stepsTakeTimeInProportionToTheModules()
    {
        QFETCH(Measure, measure);
        QFETCH(int, fewModules);
        const QString few = writeDocument(fewModules);
        const QString many = writeDocument(kGrowth * fewModules);
        QVERIFY(!few.isEmpty() && !many.isEmpty());
        EditorFixture editor;

        double fewSeconds = 1e9;
        double manySeconds = 1e9;
        for (int attempt = 0; attempt < kTries && !QTest::currentTestFailed(); ++attempt) {
            fewSeconds = std::min(fewSeconds, (this->*measure)(editor, few, fewModules));
            manySeconds = std::min(manySeconds, (this->*measure)(editor, many, kGrowth * fewModules));
        }
        const double ratio = manySeconds / fewSeconds;
        qInfo("%s %d modules took %.0f ms, %d modules %.0f ms: %.1f times as long", QTest::currentDataTag(), fewModules,
              fewSeconds * 1000, kGrowth * fewModules, manySeconds * 1000, ratio);
        QVERIFY2(ratio < kAllowedRatio, qPrintable(QString::number(ratio)));
    }
};

ORV_TEST(LargeDocumentTest)
#include "large_document_test.moc"

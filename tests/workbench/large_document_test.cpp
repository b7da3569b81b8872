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
/// Opening in proportion gives kGrowth; a step that walks all modules for each module gives its square.
constexpr double kAllowedRatio = 1.5 * kGrowth;
/// Every so many modules, one is a form.
constexpr int kFormEvery = 50;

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

    /// From reading the file until the tree is laid out and the window has handled what the opening left it.
    double openingSeconds(EditorFixture& editor, const QString& path, int moduleCount)
    {
        const double start = threadSeconds();
        Document* document = editor.workbench().actions().open(path);
        settle();
        const double seconds = threadSeconds() - start;

        KTreeView* tree = editor.window()->projectWidget()->treeView();
        const QModelIndex current = tree->currentIndex();
        const QModelIndex sources = current.parent();
        [&] {
            QVERIFY(document);
            QCOMPARE(current.data().toString(), "Module1");
            QCOMPARE(tree->model()->rowCount(sources), moduleCount - moduleCount / kFormEvery);
            QVERIFY(tree->visualRect(current).isValid());
        }();
        editor.ide().closeDocument(document);
        settle();
        return seconds;
    }

private slots:
    void openingTakesTimeInProportionToTheModules()
    {
        const QString few = writeDocument(kFewModules);
        const QString many = writeDocument(kGrowth * kFewModules);
        QVERIFY(!few.isEmpty() && !many.isEmpty());
        EditorFixture editor;

        double fewSeconds = 1e9;
        double manySeconds = 1e9;
        for (int attempt = 0; attempt < kTries && !QTest::currentTestFailed(); ++attempt) {
            fewSeconds = std::min(fewSeconds, openingSeconds(editor, few, kFewModules));
            manySeconds = std::min(manySeconds, openingSeconds(editor, many, kGrowth * kFewModules));
        }
        const double ratio = manySeconds / fewSeconds;
        qInfo("%d modules opened in %.0f ms, %d in %.0f ms: %.1f times as long", kFewModules, fewSeconds * 1000,
              kGrowth * kFewModules, manySeconds * 1000, ratio);
        QVERIFY2(ratio < kAllowedRatio, qPrintable(QString::number(ratio)));
    }
};

ORV_TEST(LargeDocumentTest)
#include "large_document_test.moc"

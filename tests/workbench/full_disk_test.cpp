// Writing onto a full file system keeps the file that was there and tells the cause in the system's words.
#include "support/editor_fixture.h"
#include "support/modal.h"
#include "support/test_main.h"

#include "framework/settings/setting.h"
#include "host/runtime/dirs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

/// Two pages: one for the old file, and one free, which is less than any of the files written below.
constexpr auto kSmallFileSystem = "size=8k";
/// One page, the old file's: a settings file is written in the shape of the old one, which may be small.
constexpr auto kFullFileSystem = "size=4k";
/// Sound as a settings file too, which a save would otherwise set aside as damaged before writing.
const QByteArray kOldContents = "<qavel><shortcuts/></qavel>\n";
/// A small file waits in a buffer until it is flushed; a large one is written at once, and its first write is cut
/// short before the next one fails.
constexpr int kSmallText = 8000;
constexpr int kLargeText = 20000;

enum class Writer { Document, Export, Settings };

/// A small file system over a folder, mounted in this process's own mount namespace, so that it goes with the
/// process whatever happens to the test.
class SmallFileSystem
{
public:
    static bool canMount()
    {
        static const bool isolated =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return isolated;
    }

    SmallFileSystem(const QString& folder, const char* size)
        : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        m_mounted = mount("tmpfs", m_folder.constData(), "tmpfs", 0, size) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(m_folder.constData(), MNT_DETACH);
    }

    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeOldFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kOldContents) == kOldContents.size() && file.flush();
}

/// Answers the file dialog with the path and reads the box that follows.
ModalResponder exportingTo(const QString& path)
{
    return ModalResponder([path](QWidget* window) {
        if (auto* files = qobject_cast<QFileDialog*>(window)) {
            files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* question = qobject_cast<QMessageBox*>(window)) {
            question->button(QMessageBox::Yes)->click(); // The file dialog's question whether to replace the file.
        } else {
            ModalResponder::click(window, QDialogButtonBox::Ok);
        }
    });
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!SmallFileSystem::canMount())
            QSKIP("This process may not mount a file system of its own");
    }

    void theCauseIsNamedAndTheOldFileKept_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<int>("textLength");
        QTest::newRow("saving a small document") << Writer::Document << kSmallText;
        QTest::newRow("saving a large document") << Writer::Document << kLargeText;
        QTest::newRow("exporting a small module") << Writer::Export << kSmallText;
        QTest::newRow("exporting a large module") << Writer::Export << kLargeText;
        QTest::newRow("the settings file") << Writer::Settings << 0;
    }

    void theCauseIsNamedAndTheOldFileKept()
    {
        QFETCH(Writer, writer);
        QFETCH(int, textLength);
        const QString text(textLength, u'x');
        const QString cause = QString::fromLocal8Bit(std::strerror(ENOSPC));
        const QTemporaryDir temporary;
        EditorFixture editor;
        const QString folder =
            writer == Writer::Settings ? lumrt::dirs::officeData(false) + "/qavel" : temporary.filePath("full");
        const char* const fileNames[] = {"Document.zdoc", "Module1.js", "qavel.cfg"};
        const QString path = folder + '/' + fileNames[int(writer)];
        const SmallFileSystem disk(folder, writer == Writer::Settings ? kFullFileSystem : kSmallFileSystem);
        QVERIFY(disk.isMounted());
        QVERIFY(writeOldFile(path));

        if (writer == Writer::Settings) {
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("qavel.cfg: not saved to %1: %2").arg(path, cause)));
            editor.window()->setting()->save();
        } else if (writer == Writer::Export) {
            const ModalResponder user = exportingTo(path);
            editor.addProject({text});
            QVERIFY(editor.trigger(cmdExportFile));
            QVERIFY2(user.lastText().contains(path) && user.lastText().contains(cause), qPrintable(user.lastText()));
        } else {
            ProjectData data;
            data.modules.append({QStringLiteral("Module1"), ModuleKind::Code, text});
            Document* document = editor.ide().addDocument(data, path);
            const ModalResponder box;
            QVERIFY(!editor.workbench().actions().save(*document, editor.window()));
            QVERIFY2(box.lastText().contains("could not be saved") && box.lastText().contains(cause),
                     qPrintable(box.lastText()));
        }
        QCOMPARE(contentsOf(path), kOldContents);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));
    }
};

ORV_TEST(FullDiskTest)
#include "full_disk_test.moc"

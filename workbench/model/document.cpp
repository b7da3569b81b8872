/*
 * Ties one project to its place on disk. The project is built from loaded data, and the title is
 * the file's name, or the untitled name while the path is empty. The editor's save command goes
 * through Ide::requestSave(), while saveAs() writes the file and then tells the editor and the
 * workbench.
 */
#include "model/document.h"

#include "model/document_file.h"
#include "model/ide.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

/// The home folder stands in for a documents folder that does not exist.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

Document::Document(Ide& ide, ProjectData data, const QString& path, const QString& untitledName)
    : m_ide(ide)
    , m_path(path)
    , m_untitledName(untitledName)
    , m_project(ide, this, std::move(data))
{
}

IKCoreObject* Document::owner()
{
    return m_ide.owner();
}

HRESULT Document::name(BSTR* out)
{
    const QString text = displayName();
    *out = SysAllocStringLen(toWide(text), text.size());
    return S_OK;
}

HRESULT Document::save(int)
{
    return m_ide.requestSave(*this) ? S_OK : E_FAIL;
}

QString Document::displayName() const
{
    return m_path.isEmpty() ? m_untitledName : QFileInfo(m_path).fileName();
}

QString Document::saveFolder() const
{
    return m_scriptFolder.isEmpty() ? documentsFolder() : m_scriptFolder;
}

bool Document::saveAs(const QString& path, QString* error)
{
    if (!DocumentFile::write(path, m_project.toData(), error))
        return false;
    // The path changes only after the write has succeeded. The exchange yields the old path, so
    // saving to the same path again gives false and skips the title refresh.
    const bool renamed = std::exchange(m_path, path) != path;
    m_project.setModified(false);
    if (renamed)
        m_ide.notify(HostNotify::RefreshProjectTitles, &m_project);
    emit m_ide.documentsChanged();
    return true;
}

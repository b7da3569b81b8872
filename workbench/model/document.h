// An open document: a file, or none yet, that holds one project.
#pragma once

#include "model/project.h"

class Document final : public KCoreObject<IKDocument>
{
public:
    Document(Ide& ide, ProjectData data, const QString& path, const QString& untitledName);

    IKCoreObject* owner() override;
    HRESULT name(BSTR* out) override;
    HRESULT save(int options) override;
    /// The workbench's documents hold no VBA code.
    HRESULT vba2Js(bool) override { return E_FAIL; }

    Project& project() { return m_project; }
    QString path() const { return m_path; }
    QString displayName() const;
    /// Where Save As first looks: the folder of the script that the document was made from, or else the user's
    /// documents folder.
    QString saveFolder() const;
    void setScriptFolder(const QString& folder) { m_scriptFolder = folder; }

    /// Writes the project to that file, which becomes the document's. A failure changes nothing.
    bool saveAs(const QString& path, QString* error);

private:
    Ide& m_ide;
    QString m_path;
    const QString m_untitledName;
    QString m_scriptFolder;
    Project m_project;
};
